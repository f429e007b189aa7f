// The title screen and the program's start: the buttons' focus and keys, a new game's starting values,
// and the whole road from the title screen to the stage 1 field.
#include "app/mainform.h"
#include "app/startform.h"
#include "platform/cues.h"
#include "state/gamestate.h"
#include "tests/support/testsupport.h"

#include <QTimer>
#include <QtTest>

using namespace tvr;

namespace {
// The gods' starting values as the game's design gives them: hp (also the maximum), attack, defence,
// divine power, movement value, leadership, soldiers, the troop's attack and defence.
struct Start {
    int hp, str, def, intel, speed, carry, hei, hstr, hdef;
};
const Start kGodsAtStart[7] = {
    {},
    { 120, 130, 100, 130, 500, 30, 3000, 10, 10 }, // エロール
    { 100, 130, 80, 150, 450, 30, 3000, 10, 10 },  // ディッシュ
    { 120, 130, 130, 80, 500, 50, 5000, 10, 10 },  // ガイア
    { 150, 100, 100, 80, 450, 50, 5000, 10, 10 },  // イグナストス
    { 80, 80, 150, 150, 500, 40, 4000, 10, 10 },   // ナルティトー
    { 150, 130, 80, 100, 400, 30, 3000, 10, 10 },  // ガルシオン
};
} // namespace

class TitleTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::Environment> env;
    MainForm* f = nullptr;

    QString lit(const StartForm& s)
    {
        return QStringLiteral("%1%2%3").arg(int(s.isLit(0))).arg(int(s.isLit(1))).arg(int(s.isLit(2)));
    }

private slots:
    void initTestCase() { env = std::make_unique<test::Environment>(); }
    void init() { f = test::freshMainForm(); }

    void arrowKeysWalkTheButtonsAndWrap_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("lit");
        QTest::newRow("opens on new game") << QList<int> {} << "100";
        QTest::newRow("down to load") << QList<int> { Qt::Key_Down } << "010";
        QTest::newRow("right twice to end") << QList<int> { Qt::Key_Right, Qt::Key_Right } << "001";
        QTest::newRow("past the end wraps to new game") << QList<int> { Qt::Key_Down, Qt::Key_Down, Qt::Key_Down } << "100";
        QTest::newRow("up from new game to end") << QList<int> { Qt::Key_Up } << "001";
        QTest::newRow("left from load to new game") << QList<int> { Qt::Key_Down, Qt::Key_Left } << "100";
        QTest::newRow("other keys do nothing") << QList<int> { Qt::Key_A, Qt::Key_Escape } << "100";
    }
    void arrowKeysWalkTheButtonsAndWrap()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QString, lit);
        StartForm& s = startform().get();
        s.show();
        QVERIFY(QTest::qWaitForWindowActive(&s));
        for (int k : keys)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(k));
        QCOMPARE(this->lit(s), lit);
        startform().unload();
    }

    void pointerLightsTheButtonUnderIt()
    {
        StartForm& s = startform().get();
        s.show();
        QVERIFY(QTest::qWaitForWindowActive(&s));
        QTest::mouseMove(s.endbutton(), QPoint(20, 10));
        QCOMPARE(lit(s), QStringLiteral("001"));
        QTest::mouseMove(s.loadbutton(), QPoint(20, 10));
        QCOMPARE(lit(s), QStringLiteral("010"));
        startform().unload();
    }

    void centredOnTheScreen()
    {
        StartForm& s = startform().get();
        const QSize screen = QGuiApplication::primaryScreen()->size();
        QCOMPARE(s.leftTw(), screen.width() * 15 / 2.0 - 4500 / 2.0);
        QCOMPARE(s.topTw(), screen.height() * 15 / 2.0 - 4050 / 2.0);
        startform().unload();
    }

    void endQuitsAtOnce()
    {
        const int before = env->endRequests();
        startform().get().endbuttonClick();
        QCOMPARE(env->endRequests(), before + 1);
        QCOMPARE(playedCues().last(), QStringLiteral("cancel"));
    }

    // The game's own start-up: the title comes up before the main window's pictures are decoded; they are on,
    // the same as a window built whole, once the title has painted and before any choice is made.
    void mainWindowPicturesFollowTheTitle()
    {
        const QImage panel = f->Picture5->image();
        const QImage face = f->sideItem(2)->picture().toImage();
        const QImage pose = f->godSprite[4]->picture().toImage();
        const QSize town = f->town[3]->size();
        delete f;
        f = new MainForm(MainForm::Pictures::AfterTitle);
        QVERIFY(f->sideItem(2)->picture().isNull());
        QVERIFY(f->godPose[4][2].isNull());
        bool titleUp = false, onWhileTitleUp = false;
        QTimer::singleShot(0, [&] {
            StartForm* s = startform().peek();
            titleUp = s && s->isVisible();
            // Not mainform(): that would decode them itself.
            (void)QTest::qWaitFor([&] { return !f->godPose[4][2].isNull(); });
            onWhileTitleUp = !f->godPose[4][2].isNull() && startform().peek() && startform().peek()->isVisible();
            QTest::keyClick(s->newbutton(), Qt::Key_Return);
        });
        f->load();
        QVERIFY(titleUp);
        QVERIFY(onWhileTitleUp);
        QCOMPARE(f->Picture5->image(), panel);
        QCOMPARE(f->sideItem(2)->picture().toImage(), face);
        QCOMPARE(f->godSprite[4]->picture().toImage(), pose);
        QCOMPARE(f->town[3]->size(), town);
    }

    // Whatever asks for the main window first finds it whole.
    void mainWindowPicturesOnFirstUse()
    {
        delete f;
        f = new MainForm(MainForm::Pictures::AfterTitle);
        QVERIFY(!mainform().godPose[1][1].isNull());
        QVERIFY(!f->sideItem(5)->picture().isNull());
        QVERIFY(!f->bald->picture().isNull());
    }

    // Start the program's real windows, press Enter on the title screen, and play into stage 1.
    void newGameFromTheTitleScreenOpensStageOne()
    {
        QTimer::singleShot(0, [] {
            StartForm* s = startform().peek();
            QVERIFY(s && s->isVisible() && s->isLit(0));
            QTest::keyClick(s->newbutton(), Qt::Key_Return);
        });
        f->load();
        QVERIFY(!startform().loaded());
        QVERIFY(f->isVisible());
        const GameState& g = state();
        for (int k = 1; k <= 6; ++k) {
            const Start& w = kGodsAtStart[k];
            const QList<int> got { g.ghp[k], g.gmhp[k], g.gstr[k], g.gdef[k], g.gint[k], g.gspeed[k], g.gcarry[k],
                                   g.ghei[k], g.ghstr[k], g.ghdef[k] };
            const QList<int> want { w.hp, w.hp, w.str, w.def, w.intel, w.speed, w.carry, w.hei, w.hstr, w.hdef };
            QVERIFY2(got == want, qPrintable(QStringLiteral("god %1").arg(k)));
        }
        QCOMPARE(int(g.gcount), 0);
        QCOMPARE(int(g.stageno), 0);
        QCOMPARE(int(g.ggold), 0);
        QCOMPARE(int(g.gitem[1]), 0);
        QCOMPARE(int(g.gmhei[1]), 0);
        QCOMPARE(int(g.endx[1]), 0);
        QCOMPARE(playedCues().first(), QStringLiteral("ok"));
        // Press Enter through the story until the field is live.
        for (int i = 0; i < 100 && g.mapscroll == 0; ++i)
            QTest::keyClick(f, Qt::Key_Return);
        QCOMPARE(int(g.stageno), 1);
        QCOMPARE(int(g.mapscroll), 1);
        QCOMPARE(int(g.gcount), 6);
        QVERIFY(f->map->shown());
        QVERIFY(!f->ibentmap->shown());
        QCOMPARE(f->map->pos(), QPoint(10, 10));
        QVERIFY(f->gcastle->shown());
        QCOMPARE(QPointF(f->gcastle->left(), f->gcastle->top()), QPointF(192, 32));
        QTest::keyClick(f, Qt::Key_Down);
        QCOMPARE(f->map->top(), -22);
    }
};

QTEST_MAIN(TitleTest)
#include "test_title.moc"
