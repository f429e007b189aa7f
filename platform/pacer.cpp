#include "platform/pacer.h"

#include "platform/program.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace tvr {

namespace {
// 150 µs a pass: a troop's flinch (1000 passes) takes 0.15 s, a cut-in frame (5000) 0.75 s, the slowest
// scene wait (7000) about a second; the pace the animations were made for.
int g_passMicros = 150;

WaitObserver& observer()
{
    static WaitObserver o;
    return o;
}
}

void setPassMicros(int micros)
{
    g_passMicros = micros < 0 ? 0 : micros;
}

int passMicros()
{
    return g_passMicros;
}

void setWaitObserver(WaitObserver o)
{
    observer() = std::move(o);
}

void eventwait(int passes)
{
    if (passes <= 0 || programEnding())
        return;
    if (observer())
        observer()(passes);
    if (g_passMicros == 0) {
        // Instant waits (tests): still hand the event loop what is pending, once.
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return;
    }
    // One loop of its own, ended by a precise single shot at the deadline. A wait started from a handler run
    // inside this one runs its own loop; this loop then returns as soon as both deadlines have passed.
    const qint64 micros = qint64(passes) * g_passMicros;
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.setTimerType(Qt::PreciseTimer);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadline.start(int((micros + 999) / 1000));
    loop.exec(QEventLoop::AllEvents);
}

} // namespace tvr
