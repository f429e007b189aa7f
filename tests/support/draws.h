// A random source that plays back a script, for the tests of the rules and of the windows alike.
#pragma once

#include "platform/random.h"

#include <QString>

#include <deque>

namespace tvr::test {

// Draws from a script, in order. A draw past the end of the script is a fault of the code under test: it is
// recorded (and gives 0), so a test can tell an extra draw from a missing one.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::deque<double> draws) : m_draws(std::move(draws)) { }
    double next() override;
    int extraDraws() const { return m_extra; }
    int remaining() const { return int(m_draws.size()); }
    int taken() const { return m_taken; }

private:
    std::deque<double> m_draws;
    int m_extra = 0;
    int m_taken = 0;
};

// Puts a scripted source in place for the life of the object and gives access to it.
class ScriptedDraws {
public:
    explicit ScriptedDraws(std::deque<double> draws);
    ~ScriptedDraws();
    ScriptedRandom& source() { return *m_source; }
    // Empty when the code took exactly the scripted draws; otherwise what went wrong.
    QString mismatch() const;

private:
    ScriptedRandom* m_source;
};

} // namespace tvr::test
