// The field screen's own rules: pausing and resuming the movement timers, the key handler's three tests, the
// message panel and the portrait's composition.
#include "app/mainform.h"
#include "platform/pictures.h"
#include "platform/program.h"
#include "state/gamestate.h"
#include "tests/support/testsupport.h"

#include <QtTest>

using namespace tvr;

class FieldTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::Environment> env;
    // Set again by init() before each test, so a pointer or position kept from an earlier test
    // must not be relied on. This class does not delete it.
    MainForm* f = nullptr;

private slots:
    void initTestCase() { env = std::make_unique<test::Environment>(); }
    void init() { f = test::freshMainForm(); }

    // The marks share one array: mtimer[k] uses timerflag[k], and dtimer[i] uses timerflag[7 + i].
    // So dtimer[0] is marked at 7 and dtimer[9] at 16.
    void pauseAndResumeMarks()
    {
        GameState& g = state();
        f->mtimer[2]->start();
        f->dtimer[0]->start();
        f->dtimer[9]->start();
        f->stoptimer();
        QVERIFY(!f->mtimer[2]->enabled() && !f->dtimer[0]->enabled() && !f->dtimer[9]->enabled());
        QCOMPARE(int(g.timerflag[2]), 1);
        QCOMPARE(int(g.timerflag[7]), 1);
        QCOMPARE(int(g.timerflag[16]), 1);
        QCOMPARE(int(g.timerflag[1]), 0);
        // A second pause marks nothing new; a timer started in between keeps running through the resume.
        f->stoptimer();
        // This timer has no mark, since it started after both pauses. The resume must leave it
        // alone, neither stopping it nor needing a mark.
        f->mtimer[5]->start();
        f->settimer();
        QVERIFY(f->mtimer[2]->enabled() && f->mtimer[5]->enabled() && f->dtimer[0]->enabled() && f->dtimer[9]->enabled());
        QVERIFY(!f->mtimer[1]->enabled());
        for (int k = 1; k <= 20; ++k)
            QCOMPARE(int(g.timerflag[k]), 0);
        // A timer stopped on its own (arrival) is not restarted by the next resume.
        f->stoptimer();
        f->mtimer[2]->stop();
        // The pause has already stopped this timer, so stop() alone changes nothing for the
        // resume. Clearing the mark is what keeps settimer() from starting it again.
        g.timerflag[2] = 0;
        f->settimer();
        QVERIFY(!f->mtimer[2]->enabled());
    }

    void arrowKeysScrollACellWithinTheMap_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QPoint>("to");
        QTest::newRow("up at the top") << QPoint(10, 10) << 38 << QPoint(10, 10);
        QTest::newRow("left at the left") << QPoint(10, 10) << 37 << QPoint(10, 10);
        QTest::newRow("down") << QPoint(10, 10) << 40 << QPoint(10, -22);
        QTest::newRow("right") << QPoint(10, 10) << 39 << QPoint(-22, 10);
        QTest::newRow("down at the bottom") << QPoint(10, -630) << 40 << QPoint(10, -630);
        QTest::newRow("right at the right") << QPoint(-630, 10) << 39 << QPoint(-630, 10);
        QTest::newRow("up from the bottom") << QPoint(10, -630) << 38 << QPoint(10, -598);
        QTest::newRow("other key") << QPoint(-310, -310) << 65 << QPoint(-310, -310);
    }
    void arrowKeysScrollACellWithinTheMap()
    {
        QFETCH(QPoint, from);
        QFETCH(int, key);
        QFETCH(QPoint, to);
        state().mapscroll = 1;
        f->map->move(from);
        f->keyDown(key);
        QCOMPARE(f->map->pos(), to);
        state().mapscroll = 0; // not live: nothing scrolls
        f->keyDown(key == 40 ? 38 : 40);
        QCOMPARE(f->map->pos(), to);
    }

    // The way from 10 to -630 is 640 pixels, or 20 steps of 32. The other five presses must not
    // carry the map past the end.
    void twentyStepsReachTheBottom()
    {
        state().mapscroll = 1;
        f->map->move(10, 10);
        for (int i = 0; i < 25; ++i)
            f->keyDown(40);
        QCOMPARE(f->map->top(), -630);
    }

    void stripsAndClicksForwardKeys()
    {
        GameState& g = state();
        g.mapscroll = 1;
        // From the middle there is room on all four sides, so no edge can hide a strip that sends
        // the wrong key.
        f->map->move(-310, -310);
        f->show();
        // The four strips act as right, left, up and down in turn. Each second move undoes the one
        // before it, so the map ends where it began.
        QTest::mouseMove(f->Picture4, QPoint(5, 100));
        QCOMPARE(f->map->left(), -342);
        QTest::mouseMove(f->Picture1, QPoint(5, 100));
        QCOMPARE(f->map->left(), -310);
        QTest::mouseMove(f->Picture2, QPoint(100, 5));
        QCOMPARE(f->map->top(), -278);
        QTest::mouseMove(f->Picture5, QPoint(100, 40));
        QCOMPARE(f->map->top(), -310);
        // Clicks on the frames, the event picture and the bare window stand for Enter: they advance a scene
        // that waits (the scene itself is not needed to see the counter move).
        g.ibentno = 0;
        for (QWidget* w : std::initializer_list<QWidget*> { f->Frame1, f->Frame4, f->ibentmap }) {
            g.ibentwait = 1;
            // Read afresh for each widget, because every click raises the counter by one.
            const int before = g.ibentcount;
            w->show();
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(3, 3));
            QCOMPARE(int(g.ibentcount), before + 1);
            QCOMPARE(int(g.ibentwait), 0);
        }
        g.ibentwait = 1;
        QTest::mouseClick(f, Qt::LeftButton, {}, QPoint(534, 408));
        QCOMPARE(int(g.ibentwait), 0);
    }

    void allclearEmptiesTheMessagePanel()
    {
        f->talkset4(QStringLiteral("目的地をクリックして下さい"), 12, 12);
        QVERIFY(f->talkword3->shown());
        QCOMPARE(f->talkword3->pos(), QPoint(12, 12));
        f->talkset4(QString(), 16, 16);
        QVERIFY(f->talkword3->shown());
        QCOMPARE(f->talkword3->text(), QString());
        f->bigchara->show();
        f->talkbox->show();
        f->huki3->show();
        f->allclear();
        QVERIFY(!f->talkword3->shown() && !f->bigchara->shown() && !f->talkbox->shown() && !f->huki3->shown());
    }

    // A god counts as on a town only standing exactly on one of the five, whichever god it is.
    void godOnATownOnlyExactlyOnIt()
    {
        for (int n = 1; n <= 5; ++n)
            f->town[std::size_t(n)]->setPos(64 * n, 96);
        for (int k = 1; k <= 6; ++k) {
            Sprite* god = f->god2[std::size_t(k)];
            for (int n = 1; n <= 5; ++n) {
                god->setPos(64 * n, 96);
                QVERIFY2(ontown(k), qPrintable(QStringLiteral("god %1 on town %2").arg(k).arg(n)));
            }
            god->setPos(64 * 5 + 8, 96);
            QVERIFY(!ontown(k));
            god->setPos(64, 96 - 32);
            QVERIFY(!ontown(k));
        }
        QVERIFY(!ontown(0));
        QVERIFY(!ontown(7));
    }

    // The portrait: the figure where its mask is black, the side panel's own picture everywhere else.
    void portraitStandsOverThePanel()
    {
        f->show();
        f->visualset1(QStringLiteral("elore"));
        QVERIFY(f->bigchara->shown());
        QCOMPARE(f->bigchara->geometry(), QRect(10, 10, 180, 390));
        // The sheet holds the figure in its left 180 columns and the mask in the next 180, so the
        // mask for x is at 180 + x.
        const QImage sheet = loadPicture(QStringLiteral("\\visual\\eloredis.bmp"))->convertToFormat(QImage::Format_RGB32);
        // grab() draws visible child widgets too. With the portrait hidden, the grabbed piece
        // holds the panel's own picture and not the portrait it is to be compared with.
        f->bigchara->hide();
        const QImage panel = f->sidebox->grab(QRect(10, 10, 180, 390)).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage shown = f->bigchara->image();
        int figure = 0, ground = 0;
        for (int y = 0; y < 390; y += 3) {
            for (int x = 0; x < 180; x += 3) {
                // The alpha byte is cut off before comparing, since a 32-bit RGB pixel reads back
                // with it set and black would not equal 0.
                const bool isFigure = (sheet.pixel(180 + x, y) & 0xffffff) == 0;
                if (isFigure) {
                    ++figure;
                    QCOMPARE(shown.pixel(x, y), sheet.pixel(x, y));
                } else if ((sheet.pixel(x, y) & 0xffffff) == 0xffffff && (sheet.pixel(180 + x, y) & 0xffffff) == 0xffffff) {
                    ++ground;
                    QCOMPARE(shown.pixel(x, y), panel.pixel(x, y));
                }
            }
        }
        // Every third pixel each way gives 60 * 130 = 7800 samples. The two floors keep the test
        // from passing on a sheet where one of the cases hardly occurs.
        QVERIFY(figure > 500);
        QVERIFY(ground > 500);
    }
};

QTEST_MAIN(FieldTest)
#include "test_field.moc"
