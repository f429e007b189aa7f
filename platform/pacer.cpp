#include "platform/pacer.h"

#include "platform/program.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

namespace tvr {

namespace {
// 150 µs a pass: a troop's flinch (1000 passes) takes 0.15 s, a cut-in frame (5000) 0.75 s, the slowest
// scene wait (7000) about a second; the pace the animations were made for.
int g_passMicros = 150;
}

void setPassMicros(int micros)
{
    g_passMicros = micros < 0 ? 0 : micros;
}

int passMicros()
{
    return g_passMicros;
}

void eventwait(int passes)
{
    if (passes <= 0)
        return;
    QElapsedTimer clock;
    clock.start();
    const qint64 total = qint64(passes) * g_passMicros * 1000; // nanoseconds
    qint64 pass = 0;
    while (pass < passes && !programEnding()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        ++pass;
        if (g_passMicros == 0)
            continue;
        // Sleep in the event loop until this pass's share of the whole wait has gone by.
        const qint64 due = total * pass / passes;
        for (qint64 left = due - clock.nsecsElapsed(); left > 0 && !programEnding();
             left = due - clock.nsecsElapsed()) {
            const int ms = int(left / 1000000);
            if (ms > 0)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, ms);
            else
                QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
    }
}

} // namespace tvr
