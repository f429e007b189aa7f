// Animation waits: a counted number of passes, each yielding to the event loop, so other handlers and the
// movement timers run meanwhile. Each pass lasts a fixed short slice, so an animation takes the same time
// on every machine; tests set the slice to 0.
#pragma once

namespace tvr {

void eventwait(int passes);

// Length of one pass in microseconds (default 150).
void setPassMicros(int micros);
int passMicros();

} // namespace tvr
