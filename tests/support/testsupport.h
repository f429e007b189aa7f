// What every test of the game needs: a quiet offscreen run with its own settings folder, the manual clock,
// silent cues, instant animation waits, and a random source that plays back a script.
#pragma once

#include "platform/random.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <functional>
#include <memory>

class QWidget;

namespace tvr { class MainForm; }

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

// The whole test environment; create one in initTestCase() (it also installs the manual clock, so create it
// before any window). Tests run from the build folder, which is the program folder.
class Environment {
public:
    Environment();
    ~Environment();
    QString configDir() const { return m_config.path(); }
    // Number of times the program tried to end.
    int endRequests() const;

private:
    QTemporaryDir m_config;
};

// Builds a fresh main window (the previous one is deleted) with the game state back at its start values.
MainForm* freshMainForm();

// Whether the window has its background: a picture of the window's own size under everything at (0, 0).
bool hasBackground(const QWidget& window);

// Runs `answer` from inside the next modal loop (after `delayMs` of real event-loop time).
void whenModal(std::function<void()> answer, int delayMs = 0);

} // namespace tvr::test
