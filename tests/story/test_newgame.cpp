// A new game from the real title screen: the main window opens on the prologue's first step, Enter walks
// through every step, and the last one leaves the live stage 1 field.
#include "app/mainform.h"
#include "app/startform.h"
#include "platform/timer.h"
#include "state/gamestate.h"
#include "tests/support/testsupport.h"

#include <QtTest>

using namespace tvr;

class NewGameTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::Environment> env;

private slots:
    void initTestCase() { env = std::make_unique<test::Environment>(); }

    void newGamePlaysPrologueIntoStageOne()
    {
        MainForm& f = *test::freshMainForm();
        GameState& g = state();
        startform().get().newbuttonClick();
        f.showModeless();
        QVERIFY(!startform().loaded());

        // The window opens on black narration with save locked, no field in sight.
        QVERIFY(f.ibentmap->isVisible());
        QVERIFY(!f.map->isVisible());
        QVERIFY(f.talkword->isVisible());
        QCOMPARE(f.talkword->pos(), QPoint(20, 20));
        QCOMPARE(f.talkword->color(), QColor(Qt::white));
        QCOMPARE(g.menulock[1], i16(1));
        QCOMPARE(g.ghp[4], godstats[4].hp);

        QTest::keyClick(&f, Qt::Key_Return);
        QCOMPARE(g.ibentcount, i16(1));
        for (int k = 1; k <= 6; ++k)
            QVERIFY(f.godSprite[std::size_t(k)]->isVisible());
        QVERIFY(f.talkbox->isVisible());
        QCOMPARE(f.talkword->color(), QColor(Qt::black));

        for (int step = 2; step <= 24; ++step) {
            QTest::keyClick(&f, Qt::Key_Return);
            QCOMPARE(g.ibentcount, i16(step));
            QCOMPARE(g.ibentwait, i16(1));
        }
        QCOMPARE(f.talkword->text(), QStringLiteral("STAGE 1"));
        QTest::keyClick(&f, Qt::Key_Return);

        // Stage 1 is live: its map, its six demon units marching, save usable, the arrows scrolling.
        QCOMPARE(g.stageno, i16(1));
        QCOMPARE(g.ibentcount, i16(0));
        QCOMPARE(g.ibentwait, i16(0));
        QCOMPARE(g.gcount, i16(6));
        QCOMPARE(g.daccount, i16(20));
        QCOMPARE(g.menulock[1], i16(0));
        QVERIFY(f.map->isVisible());
        QVERIFY(!f.ibentmap->isVisible());
        QCOMPARE(f.map->pos(), QPoint(10, 10));
        for (int i = 0; i <= 9; ++i)
            QCOMPARE(f.dtimer[std::size_t(i)]->enabled(), i < 6);
        const QPointF before(f.mons[0]->left(), f.mons[0]->top());
        ManualClock::advance(3000);
        QVERIFY(QPointF(f.mons[0]->left(), f.mons[0]->top()) != before);
        QTest::keyClick(&f, Qt::Key_Down);
        QCOMPARE(f.map->pos(), QPoint(10, -22));
        QTest::keyClick(&f, Qt::Key_Return);
        QCOMPARE(g.stageno, i16(1));
        QCOMPARE(g.ibentcount, i16(0));
    }
};

QTEST_MAIN(NewGameTest)
#include "test_newgame.moc"
