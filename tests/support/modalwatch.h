// A modal window that nobody answers fails the test within seconds and names itself. A test answers the
// windows it expects from inside their loops (whenModal, the autopilot); a window it did not expect would wait
// for a click that never comes, until the test runner kills the program with no word on what it waited for.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

namespace tvr { class Form; }

namespace tvr::test {

class ModalWatch : public QObject {
public:
    // How long a modal window may wait with no window shown or hidden meanwhile; once one went unanswered,
    // the run has shown its fault and the windows after it get a tenth of that.
    static constexpr int kPatienceMs = 3000;
    // Unanswered windows one test may meet before the run is given up as stuck.
    static constexpr int kMostClosings = 10;

    ModalWatch();
    ~ModalWatch() override;
    bool eventFilter(QObject* obj, QEvent* e) override;

private:
    void check();
    QTimer m_timer;
    QPointer<Form> m_waiting; // the modal window seen waiting at the last check
    QElapsedTimer m_quiet;    // since a window was last shown or hidden, or another began to wait
    bool m_metOne = false;    // a window went unanswered in this run
    QString m_failedTest;     // the test (function and row) that failed on one last
    int m_closings = 0;       // in that test
};

} // namespace tvr::test
