/*
 * Drives game ticks from a QTimer or from a simulated clock, a choice fixed for each timer at
 * construction. Simulated timers share one list, from which advance() repeatedly picks the
 * earliest due, moves the time there and fires it. The clock must therefore be installed before
 * the timers it drives are created.
 */
#include "platform/timer.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace tvr {

namespace {
bool g_manual = false;
qint64 g_now = 0;
quint64 g_nextOrder = 0;
std::vector<GameTimer*>& manualTimers()
{
    static std::vector<GameTimer*> v;
    return v;
}
}

GameTimer::GameTimer(int intervalMs, QObject* parent)
    : QObject(parent)
    , m_interval(intervalMs)
    , m_order(g_nextOrder++)
{
    if (g_manual) {
        manualTimers().push_back(this);
    } else {
        m_qt = new QTimer(this);
        m_qt->setTimerType(Qt::PreciseTimer);
        connect(m_qt, &QTimer::timeout, this, [this] {
            if (!m_inTick)
                fire();
        });
    }
}

GameTimer::~GameTimer()
{
    auto& v = manualTimers();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

void GameTimer::arm()
{
    if (m_qt) {
        m_qt->start(std::max(1, m_interval));
    } else {
        // At least 1 ms ahead: with a zero interval the due time would never pass the target and
        // advance() would loop forever.
        m_due = g_now + std::max(1, m_interval);
    }
}

void GameTimer::setEnabled(bool on)
{
    if (on == m_enabled)
        return;
    m_enabled = on;
    if (on) {
        arm();
    } else if (m_qt) {
        m_qt->stop();
    }
}

void GameTimer::setInterval(int ms)
{
    m_interval = ms;
    if (m_enabled)
        arm();
}

void GameTimer::fire()
{
    if (m_inTick)
        return;
    // A tick handler may delete this timer; the guard then turns null and the flag is left
    // untouched.
    QPointer<GameTimer> guard(this);
    m_inTick = true;
    emit tick();
    if (guard)
        m_inTick = false;
}

void ManualClock::install()
{
    g_manual = true;
    g_now = 0;
}

void ManualClock::uninstall()
{
    g_manual = false;
}

bool ManualClock::active()
{
    return g_manual;
}

qint64 ManualClock::now()
{
    return g_now;
}

void ManualClock::advance(qint64 ms)
{
    const qint64 target = g_now + ms;
    for (;;) {
        GameTimer* next = nullptr;
        for (GameTimer* t : manualTimers()) {
            if (!t->m_enabled || t->m_inTick || t->m_due > target)
                continue;
            if (!next || t->m_due < next->m_due || (t->m_due == next->m_due && t->m_order < next->m_order))
                next = t;
        }
        if (!next)
            break;
        // Time never steps back here: if a handler moved the clock to 350, a timer due at 200
        // fires at 350.
        g_now = std::max(g_now, next->m_due);
        // The countdown to the following tick runs from this one; the handler may change it.
        next->m_due = g_now + std::max(1, next->m_interval);
        next->fire();
    }
    g_now = target;
}

} // namespace tvr
