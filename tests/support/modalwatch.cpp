/*
 * Checks every 100 ms for a Form in its modal loop and hides it once the quiet time has run out.
 * The quiet time starts again when a Form is shown or hidden, or when a different window is found
 * waiting, so a chain of windows being answered does not count as stuck. The first unanswered
 * window fails the running test; more in the same test are only printed, until their number ends
 * the program.
 */
#include "tests/support/modalwatch.h"

#include "platform/form.h"

#include <QApplication>
#include <QPointer>
#include <QtTest>

#include <cstdio>

namespace tvr::test {

namespace {

QString currentTest()
{
    // An empty result means no test function is running, which check() relies on. With a data row
    // the name reads like "everyStepFitsThePicture(stage 2)".
    if (!QTest::currentTestFunction())
        return QString();
    const char* row = QTest::currentDataTag();
    return QLatin1String(QTest::currentTestFunction()) + (row ? QStringLiteral("(%1)").arg(QString::fromUtf8(row)) : QString());
}

QString nameOf(const QWidget& w)
{
    QString name = QLatin1String(w.metaObject()->className());
    if (!w.windowTitle().isEmpty())
        name += QStringLiteral(" \"%1\"").arg(w.windowTitle());
    if (!w.objectName().isEmpty())
        name += QStringLiteral(" (%1)").arg(w.objectName());
    return name;
}

Form* innermostModal()
{
    // The toolkit's modal window on top is the one shown modally last; a window that once was shown modally
    // keeps its modality when it is shown again without a loop, so the loop decides.
    if (auto* top = qobject_cast<Form*>(QApplication::activeModalWidget()); top && top->isShownModally())
        return top;
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows)
        if (auto* form = qobject_cast<Form*>(w); form && form->isVisible() && form->isShownModally())
            return form;
    return nullptr;
}

} // namespace

ModalWatch::ModalWatch()
{
    // A filter on the application sees the events of its widgets, so windows need no registration.
    // The application object must exist by now.
    qApp->installEventFilter(this);
    m_quiet.start();
    m_timer.setInterval(100);
    connect(&m_timer, &QTimer::timeout, this, [this] { check(); });
    m_timer.start();
}

ModalWatch::~ModalWatch()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool ModalWatch::eventFilter(QObject* obj, QEvent* e)
{
    if ((e->type() == QEvent::Show || e->type() == QEvent::Hide) && qobject_cast<Form*>(obj))
        m_quiet.restart();
    // False passes the event on; the watch only observes.
    return false;
}

void ModalWatch::check()
{
    Form* w = innermostModal();
    // A QPointer turns null when its window dies, so a new window at the same address still counts
    // as another one.
    if (w != m_waiting) {
        m_waiting = w;
        m_quiet.restart();
    }
    if (!w)
        return;
    // 3000 ms for the first unanswered window of the run, 300 ms for those after it.
    const int patience = m_metOne ? kPatienceMs / 10 : kPatienceMs;
    if (m_quiet.elapsed() < patience)
        return;
    m_metOne = true;
    const QString test = currentTest();
    const QString message = QStringLiteral("modal window %1 waited %2 s and nobody answered it")
                                .arg(nameOf(*w)).arg(m_quiet.elapsed() / 1000.0, 0, 'f', 1);
    // The first window fails the test and sets the count to 0, the next ten are printed, and the
    // twelfth is fatal. Outside a test the name is empty, so this branch is taken each time and
    // the count never builds up.
    if (test != m_failedTest || test.isEmpty()) {
        m_closings = 0;
        if (QTest::runningTest() && !test.isEmpty()) {
            m_failedTest = test;
            QTest::qFail(qPrintable(message), __FILE__, __LINE__);
        } else {
            std::fprintf(stderr, "%s\n", qPrintable(message));
        }
    } else if (++m_closings > kMostClosings) {
        qFatal("%s, after %d more in %s: the test is stuck", qPrintable(message), kMostClosings, qPrintable(test));
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
    // Ending its loop lets the handler that opened it return, and the test run on to its end.
    m_quiet.restart();
    w->hideForm();
}

} // namespace tvr::test
