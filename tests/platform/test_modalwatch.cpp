// A window test that meets a modal window it did not expect fails within seconds, naming the window, and the
// program ends instead of waiting for the test runner's limit. The test program runs itself as a child that
// shows the selection window modally (TVR_MODAL_CHILD names how it is answered) and looks at how the child ended.
#include "commands/selectform.h"
#include "tests/support/testsupport.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

using namespace tvr;

namespace {
const QByteArray kChild = qgetenv("TVR_MODAL_CHILD");
} // namespace

// The child: "none" answers nothing, "late" closes the window after a second, "nested" keeps opening and
// answering a window inside it for four seconds (as a battle does its menus) before closing it, "again" shows
// it again each time it closes.
class ModalChild : public QObject {
    Q_OBJECT
    std::unique_ptr<test::Environment> env;

private slots:
    void initTestCase() { env = std::make_unique<test::Environment>(); }
    void selectionWindow()
    {
        if (kChild == "late")
            test::whenModal([] { selectform().get().hideForm(); }, 1000);
        Form inner(20, 20);
        QTimer turns;
        int turn = 0;
        if (kChild == "nested") {
            turns.setInterval(20);
            connect(&turns, &QTimer::timeout, this, [&] {
                if (inner.isShownModally())
                    return;
                if (++turn > 200)
                    return selectform().get().hideForm();
                test::whenModal([&] { inner.hideForm(); });
                inner.showModal();
            });
            turns.start();
        }
        do
            selectform().get().showModal();
        while (kChild == "again");
        std::printf("the showing returned\n");
    }
};

class ModalWatchTest : public QObject {
    Q_OBJECT

private slots:
    void unansweredWindow_data()
    {
        QTest::addColumn<QByteArray>("child");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QString>("says"); // a pattern of the child's output
        QTest::newRow("nobody answers") << QByteArray("none") << false
            << QStringLiteral(R"re(FAIL!  : ModalChild::selectionWindow\(\) modal window tvr::SelectForm waited [3-9]\.\d s )re"
                              R"re(and nobody answered it\n(.*\n)*the showing returned)re");
        QTest::newRow("answered after a second") << QByteArray("late") << true << QStringLiteral("the showing returned");
        QTest::newRow("busy with windows of its own") << QByteArray("nested") << true << QStringLiteral("the showing returned");
        QTest::newRow("shown again at every close") << QByteArray("again") << false
            << QStringLiteral(R"re(modal window tvr::SelectForm waited .* in selectionWindow: the test is stuck)re");
    }
    void unansweredWindow()
    {
        QFETCH(QByteArray, child);
        QFETCH(bool, passes);
        QFETCH(QString, says);
        QProcess p;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("TVR_MODAL_CHILD"), QString::fromLatin1(child));
        e.insert(QStringLiteral("QTEST_DISABLE_STACK_DUMP"), QStringLiteral("1"));
        p.setProcessEnvironment(e);
        p.setProcessChannelMode(QProcess::MergedChannels);
        QElapsedTimer clock;
        clock.start();
        p.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(p.waitForFinished(30000));
        const QString out = QString::fromUtf8(p.readAll());
        QVERIFY2(clock.elapsed() < 10000, qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
        QVERIFY2(out.contains(QRegularExpression(says)), qPrintable(out));
        QCOMPARE(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, passes);
    }
};

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    if (!kChild.isEmpty()) {
        ModalChild child;
        return QTest::qExec(&child, argc, argv);
    }
    ModalWatchTest tests;
    return QTest::qExec(&tests, argc, argv);
}

#include "test_modalwatch.moc"
