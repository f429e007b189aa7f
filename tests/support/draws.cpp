/*
 * Replays fixed random values; the guard gives its source away but keeps a bare pointer for
 * comparing the script with its use.
 */
#include "tests/support/draws.h"

#include <memory>

namespace tvr::test {

double ScriptedRandom::next()
{
    ++m_taken;
    if (m_draws.empty()) {
        ++m_extra;
        return 0.0;
    }
    const double v = m_draws.front();
    m_draws.pop_front();
    return v;
}

ScriptedDraws::ScriptedDraws(std::deque<double> draws)
{
    auto s = std::make_unique<ScriptedRandom>(std::move(draws));
    m_source = s.get();
    setRandomSource(std::move(s));
}

ScriptedDraws::~ScriptedDraws()
{
    setRandomSource(nullptr);
}

QString ScriptedDraws::mismatch() const
{
    // Extra draws start only once the script is empty, so at most one of these two cases holds.
    if (m_source->extraDraws() > 0)
        return QStringLiteral("%1 draw(s) more than scripted").arg(m_source->extraDraws());
    if (m_source->remaining() > 0)
        return QStringLiteral("%1 scripted draw(s) not taken").arg(m_source->remaining());
    return QString();
}

} // namespace tvr::test
