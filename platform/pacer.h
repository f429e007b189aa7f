// Animation waits: a counted number of passes of a fixed short length, so an animation takes the same time on
// every machine. The thread sleeps in the event loop meanwhile: clicks, keys and the movement timers are handled
// during a wait, and a wait started from inside another ends at its own deadline. Tests set the pass length to
// 0 and may watch every wait, to see what the player would see at that moment.
#pragma once

#include <functional>

namespace tvr {

void eventwait(int passes);

// Length of one pass in microseconds (default 150).
void setPassMicros(int micros);
int passMicros();

// Called at the start of every wait with its number of passes (tests record the screen there). An empty
// function removes the observer.
using WaitObserver = std::function<void(int passes)>;
void setWaitObserver(WaitObserver observer);

} // namespace tvr
