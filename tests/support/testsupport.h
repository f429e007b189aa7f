// What every test of the game needs: a quiet offscreen run with its own settings folder, the manual clock,
// silent cues and instant animation waits; and (draws.h) a random source that plays back a script.
#pragma once

#include "tests/support/draws.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class QWidget;

namespace tvr { class Form; class MainForm; }

namespace tvr::test {

class ModalWatch;

// The whole test environment; create one in initTestCase() (it also installs the manual clock, so create it
// before any window). While it stands, a modal window nobody answers fails the test (ModalWatch). Tests run from the build folder, which is the program folder.
class Environment {
public:
    Environment();
    ~Environment();
    QString configDir() const { return m_config.path(); }
    // Number of times the program tried to end.
    int endRequests() const;

private:
    QTemporaryDir m_config;
    std::unique_ptr<ModalWatch> m_modalWatch;
};

// Builds a fresh main window (the previous one is deleted) with the game state back at its start values.
MainForm* freshMainForm();

// Whether the window has its background: a picture of the window's own size under everything at (0, 0).
bool hasBackground(const QWidget& window);

// Runs `answer` from inside the next modal loop (after `delayMs` of real event-loop time).
void whenModal(std::function<void()> answer, int delayMs = 0);
// Runs `answer` once, from inside the modal showing of the window `form()` gives.
void whenShown(std::function<Form*()> form, std::function<void()> answer);

} // namespace tvr::test
