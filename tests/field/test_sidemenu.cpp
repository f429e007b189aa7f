// The side panel's items: faces under the pointer and under locks, what each click does and refuses, the
// about box and the help window.
#include "app/mainform.h"
#include "battle/battleform.h"
#include "commands/aboutform.h"
#include "commands/menuform.h"
#include "field/helpview.h"
#include "platform/controls.h"
#include "platform/cues.h"
#include "platform/program.h"
#include "state/gamestate.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextBrowser>
#include <QScreen>
#include <QtTest>

using namespace tvr;

namespace {

// The face item k shows: 1 normal, 2 lit, 3 locked (0: none of them).
int faceOf(const MainForm& f, int k)
{
    for (int face = 1; face <= 3; ++face)
        if (f.sideItem(k)->picture().cacheKey() == f.sideFace(k, face).cacheKey())
            return face;
    return 0;
}

QString faces(const MainForm& f)
{
    QString s;
    for (int k = 1; k <= 5; ++k)
        s += QString::number(faceOf(f, k));
    return s;
}

// Locks as the places that lock an item do it: the flag and the grey face in one step.
void lock(MainForm& f, const QString& locks)
{
    for (int k = 1; k <= 5; ++k) {
        const bool on = locks.at(k - 1) == QLatin1Char('1');
        state().menulock[k] = on ? 1 : 0;
        f.setSideFace(k, on ? 3 : 1);
    }
}

// Pointer moves: s l h a e over the items, m the map, b the panel's background, i the scene picture.
void point(MainForm& f, QChar where)
{
    const QString items = QStringLiteral("slhae");
    const int k = int(items.indexOf(where)) + 1;
    if (k >= 1) {
        emit f.sideItem(k)->pointerMoved(QPoint(3, 3));
        return;
    }
    Surface* s = where == QLatin1Char('m') ? f.map : where == QLatin1Char('b') ? f.sidebox : f.ibentmap;
    emit s->pointerMoved(QPoint(3, 3));
}

QList<bool> runningTimers(const MainForm& f)
{
    QList<bool> on;
    for (int k = 1; k <= 16; ++k)
        on << f.markTimer(k)->enabled();
    return on;
}

} // namespace

class SideMenuTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::Environment> env;

private slots:
    void initTestCase() { env = std::make_unique<test::Environment>(); }

    void itemsLightAsTheyArePressed_data()
    {
        QTest::addColumn<QString>("locks");
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QString>("expected");
        QTest::newRow("save lights alone") << "00000" << "s" << "21111";
        QTest::newRow("end after save") << "00000" << "se" << "11112";
        QTest::newRow("help keeps a lit item lit") << "00000" << "sh" << "21211";
        QTest::newRow("about after help puts help back") << "00000" << "ha" << "11121";
        QTest::newRow("map resets") << "00000" << "shm" << "11111";
        QTest::newRow("panel background resets") << "00000" << "eb" << "11111";
        QTest::newRow("scene picture resets") << "00000" << "li" << "11111";
        QTest::newRow("locked save stays grey, others reset") << "10000" << "ls" << "31111";
        QTest::newRow("locked help stays grey") << "00100" << "h" << "11311";
        QTest::newRow("reset keeps locked items grey") << "01001" << "am" << "13113";
        QTest::newRow("all locked") << "11111" << "slhaem" << "33333";
    }
    void itemsLightAsTheyArePressed()
    {
        QFETCH(QString, locks);
        QFETCH(QString, moves);
        QFETCH(QString, expected);
        MainForm* f = test::freshMainForm();
        QCOMPARE(faces(*f), QString("11111"));
        lock(*f, locks);
        for (QChar c : moves)
            point(*f, c);
        QCOMPARE(faces(*f), expected);
    }

    // A locked save, load, about or end item takes no click: no cue, no pause, no window, no ending.
    void lockedItemsRefuseClicks_data()
    {
        QTest::addColumn<int>("item");
        QTest::newRow("save") << 1;
        QTest::newRow("load") << 2;
        QTest::newRow("about") << 4;
        QTest::newRow("end") << 5;
    }
    void lockedItemsRefuseClicks()
    {
        QFETCH(int, item);
        MainForm* f = test::freshMainForm();
        f->mtimer[2]->start();
        f->dtimer[3]->start();
        const QList<bool> before = runningTimers(*f);
        const int ends = env->endRequests();
        lock(*f, QStringLiteral("00000").replace(item - 1, 1, QLatin1Char('1')));
        f->sideItem(item)->click();
        QCOMPARE(playedCues(), QStringList());
        QCOMPARE(runningTimers(*f), before);
        QCOMPARE(state().timerflag[2], i16(0));
        QVERIFY(!menuform().loaded());
        QVERIFY(!aboutform().loaded() || aboutform().get().isHidden());
        QCOMPARE(env->endRequests(), ends);
    }

    // While a battle window is open the side panel takes no input at all.
    void battleWindowShutsThePanel()
    {
        MainForm* f = test::freshMainForm();
        battleform().get();
        QVERIFY(battleWindowOpen());
        point(*f, 's');
        for (int k : { 1, 2, 3, 4, 5 })
            f->sideItem(k)->click();
        QCOMPARE(faces(*f), QString("11111"));
        QCOMPARE(playedCues(), QStringList());
        QVERIFY(!menuform().loaded());
        battleform().unload();
        point(*f, 's');
        QCOMPARE(faces(*f), QString("21111"));
    }

    // A portrait in the side panel lies over the five items: the pointer and the clicks reach it, not them.
    void portraitCoversTheItems()
    {
        MainForm* f = test::freshMainForm();
        f->showModeless();
        f->visualset1(QStringLiteral("elore"));
        QVERIFY(f->bigchara->isVisible());
        const int ends = env->endRequests();
        for (int k = 1; k <= 5; ++k) {
            const QPoint at = f->sideItem(k)->geometry().center();
            QCOMPARE(f->sidebox->childAt(at), f->bigchara);
            QTest::mouseMove(f->sidebox, at);
            QTest::mouseClick(f->bigchara, Qt::LeftButton, {}, f->bigchara->mapFrom(f->sidebox, at));
        }
        QCOMPARE(faces(*f), QString("11111"));
        QCOMPARE(playedCues(), QStringList());
        QVERIFY(!menuform().loaded());
        QCOMPARE(env->endRequests(), ends);
        f->allclear(); // uncovered, the same pointer move lights the item
        QTest::mouseMove(f->sidebox, f->sideItem(1)->geometry().center() + QPoint(1, 0));
        QCOMPARE(faces(*f), QString("21111"));
    }

    void endQuitsAtOnce()
    {
        MainForm* f = test::freshMainForm();
        const int ends = env->endRequests();
        lock(*f, "10000"); // during a story scene save is locked; end still acts
        f->sideItem(5)->click();
        QCOMPARE(env->endRequests(), ends + 1);
        QCOMPARE(playedCues(), QStringList({ "cancel" }));
    }

    // Closing the about box restarts what the pause marked, also a pause made before it opened: the
    // units walk on while the game still waits for a destination click.
    void aboutOkResumesTheMarkedTimers()
    {
        MainForm* f = test::freshMainForm();
        f->mtimer[1]->start();
        f->dtimer[0]->start();
        f->dtimer[5]->start();
        f->stoptimer(); // a god was clicked: the field waits for its destination
        state().endwait = 1;
        QList<bool> whileOpen;
        bool modal = false;
        QPoint place;
        test::whenModal([&] {
            AboutForm& a = aboutform().get();
            whileOpen = runningTimers(*f);
            modal = a.isShownModally();
            place = a.pos();
            a.Command1->click();
        });
        f->sideItem(4)->click();
        QList<bool> allStopped(16, false);
        QCOMPARE(whileOpen, allStopped);
        QVERIFY(modal);
        QCOMPARE(place, QPoint(209, 148));
        QList<bool> expected(16, false);
        expected[0] = expected[6] = expected[11] = true;
        QCOMPARE(runningTimers(*f), expected);
        for (int k = 1; k <= 16; ++k)
            QCOMPARE(state().timerflag[k], i16(0));
        QCOMPARE(playedCues(), QStringList({ "click", "click" }));

        AboutForm& a = aboutform().get();
        QVERIFY(aboutform().loaded() && a.isHidden()); // only hidden
        QCOMPARE(a.Command1->geometry(), QRect(112, 216, 85, 25));
        QCOMPARE(a.Command1->caption(), QString("OK"));
        for (Label* l : { a.Label1, a.Label2 }) {
            QVERIFY(!l->text().isEmpty());
            QCOMPARE(l->color(), QColor(Qt::white));
            QCOMPARE(l->font().family(), kRoundFamily);
            QVERIFY(l->font().bold());
            QVERIFY(l->x() >= 0 && l->x() + l->width() <= 300);
        }
        QVERIFY(a.windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(a.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        QCOMPARE(a.size(), QSize(300, 270));
        QVERIFY(test::hasBackground(a));
        // Both lines centred under the logo.
        for (Label* l : { a.Label1, a.Label2 })
            QVERIFY2(std::abs(2 * l->x() + l->width() - 300) <= 1, qPrintable(l->text()));
    }

    // With the help file beside the program the help window opens beside the game, and the field goes on.
    void helpOpensWithoutPausing()
    {
        MainForm* f = test::freshMainForm();
        QVERIFY(!helpFilePath().isEmpty());
        f->mtimer[3]->start();
        f->dtimer[2]->start();
        const QList<bool> before = runningTimers(*f);
        lock(*f, "00100"); // help ignores its lock
        f->sideItem(3)->click();
        QCOMPARE(playedCues(), QStringList({ "click" }));
        HelpView* v = helpViewIfOpen();
        QVERIFY(v && v->isVisible());
        QVERIFY(!v->isModal());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(runningTimers(*f), before);
        const QString text = v->browser()->toPlainText();
        QVERIFY(text.contains(QStringLiteral("Tavrune の遊びかた")));
        QVERIFY(text.contains(QStringLiteral("セーブとロード")));
        // Shown as a document, not as its markup.
        QVERIFY(!text.contains(QStringLiteral("# ")));
        QVERIFY(!text.contains(QStringLiteral("**")));
        QVERIFY(!v->browser()->openLinks());
        v->hide();
    }

    // The help window hides as little of the game as it can: beside it where it fits, else over the side
    // panel, leaving the field view (the main window's first 339 pixels) free as far as it stays readable.
    void helpPlacement_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QPoint>("game");
        QTest::addColumn<QRect>("help");
        // Centred at 1024 x 768 the game leaves 244 pixels each side: over the side panel, 441 wide.
        QTest::newRow("1024 x 768, centred") << QRect(0, 0, 1024, 768) << QPoint(244, 179) << QRect(583, 179, 441, 540);
        QTest::newRow("1920 x 1080, centred: beside, right") << QRect(0, 0, 1920, 1080) << QPoint(692, 335) << QRect(1236, 335, 480, 540);
        QTest::newRow("game at the right edge: beside, left") << QRect(0, 0, 1280, 1024) << QPoint(744, 100) << QRect(256, 100, 480, 540);
        // 800 x 600: 360 is the narrowest; it reaches 31 pixels into the view, and moves up to fit.
        QTest::newRow("800 x 600, centred") << QRect(0, 0, 800, 600) << QPoint(132, 95) << QRect(440, 60, 360, 540);
    }
    void helpPlacement()
    {
        QFETCH(QRect, screen);
        QFETCH(QPoint, game);
        QFETCH(QRect, help);
        QCOMPARE(tvr::helpPlacement(QRect(game, QSize(536, 410)), screen, QSize(480, 540)), help);
    }

    // Opened from the side menu it stands where the placement says, and Esc or its own close button
    // closes it, with or without a window manager's frame.
    void helpClosesOnEscAndItsButton()
    {
        MainForm* f = test::freshMainForm();
        f->setpos();
        f->showModeless();
        if (HelpView* v = helpViewIfOpen())
            v->hide();
        QVERIFY(openHelp());
        HelpView* v = helpViewIfOpen();
        const QRect area = v->screen()->availableGeometry();
        QCOMPARE(v->frameGeometry(), tvr::helpPlacement(f->frameGeometry(), area, v->frameGeometry().size().expandedTo(QSize(480, 540))));
        QVERIFY(area.contains(v->frameGeometry()));
        QTest::keyClick(v->browser(), Qt::Key_Escape);
        QVERIFY(v->isHidden());
        QVERIFY(openHelp());
        QVERIFY(v->isVisible());
        QVERIFY(v->closeButton()->isVisible());
        // Below the text, at the window's right, where it covers none of the help.
        QVERIFY(v->closeButton()->y() > v->browser()->geometry().bottom());
        QVERIFY(v->closeButton()->geometry().right() > v->width() / 2);
        QTest::mouseClick(v->closeButton(), Qt::LeftButton);
        QVERIFY(v->isHidden());
    }

    // Without a file of exactly that name the click plays its cue and nothing more.
    void helpWithoutTheFile_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::newRow("no file") << QString();
        QTest::newRow("other letter case") << QString("TvrHelp.hlp");
    }
    void helpWithoutTheFile()
    {
        QFETCH(QString, fileName);
        MainForm* f = test::freshMainForm();
        if (HelpView* v = helpViewIfOpen())
            v->hide();
        QTemporaryDir folder;
        if (!fileName.isEmpty()) {
            QFile file(folder.filePath(fileName));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("# help\n");
        }
        const QString programDir = programFolder();
        setProgramFolder(folder.path());
        f->sideItem(3)->click();
        setProgramFolder(programDir);
        QCOMPARE(playedCues(), QStringList({ "click" }));
        QVERIFY(!helpViewIfOpen() || helpViewIfOpen()->isHidden());
        // The player learns why nothing opens, and which file is missing.
        QCOMPARE(playerMessages().size(), 1);
        QVERIFY2(playerMessages().first().contains(folder.filePath("tvrhelp.hlp")), qPrintable(playerMessages().first()));
    }

    // A help file a hundred times our guide's length is not laid out, which would hold the game for
    // seconds: the window says so and names the file.
    void helpFileTooLargeIsRefused()
    {
        MainForm* f = test::freshMainForm();
        QTemporaryDir folder;
        const QString path = folder.filePath("tvrhelp.hlp");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        for (int i = 0; i < 4000; ++i)
            file.write("## section\n\nsome *words* of help, and **more** words, in a paragraph of its own.\n\n");
        file.close();
        reportedDataErrors().clear();
        const QString programDir = programFolder();
        setProgramFolder(folder.path());
        QElapsedTimer clock;
        clock.start();
        f->sideItem(3)->click();
        const qint64 took = clock.elapsed();
        setProgramFolder(programDir);
        QVERIFY2(took < 1000, qPrintable(QString::number(took)));
        HelpView* v = helpViewIfOpen();
        QVERIFY(v && v->isVisible());
        const QString text = v->browser()->toPlainText();
        QVERIFY(text.contains(QStringLiteral("ヘルプファイルが大きすぎるため表示できません")));
        QVERIFY(text.contains(path));
        QVERIFY(reportedDataErrors().join('\n').contains(path));
        v->hide();
    }
};

QTEST_MAIN(SideMenuTest)
#include "test_sidemenu.moc"
