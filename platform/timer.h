// Movement timers: an interval and an enabled flag, ticking on the event loop, or on a manual clock that
// tests advance by milliseconds.
#pragma once

#include <QObject>

#include <functional>

class QTimer;

namespace tvr {

class GameTimer : public QObject {
    Q_OBJECT
public:
    explicit GameTimer(int intervalMs, QObject* parent = nullptr);
    ~GameTimer() override;

    // Turning on a timer that already runs changes nothing; turning it on starts a fresh countdown.
    void setEnabled(bool on);
    bool enabled() const { return m_enabled; }
    void start() { setEnabled(true); }
    void stop() { setEnabled(false); }
    // A new interval restarts the countdown of a running timer.
    void setInterval(int ms);
    int interval() const { return m_interval; }

    // While its own tick handler runs (also through a nested window loop) the timer does not tick again.
    bool inTick() const { return m_inTick; }

    // Runs the tick as the timer would (tests call the handlers directly through this).
    void fire();

    // Manual clock: due time of the next tick.
    qint64 dueAt() const { return m_due; }

signals:
    void tick();

private:
    friend class ManualClock;
    void arm();
    int m_interval;
    bool m_enabled = false;
    bool m_inTick = false;
    qint64 m_due = 0;
    quint64 m_order;
    QTimer* m_qt = nullptr; // real clock only
};

// The test clock. While installed, every GameTimer created afterwards ticks only when advance() passes
// its due time; ticks fire in time order (ties in creation order), each rescheduled one interval later.
class ManualClock {
public:
    static void install();
    static void uninstall();
    static bool active();
    static qint64 now();
    static void advance(qint64 ms);
};

} // namespace tvr
