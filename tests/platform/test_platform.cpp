// The platform layer's promises that the game's rules lean on: raster ops bit by bit, the movement
// timers' countdown rules on the manual clock, nested modal showings, unload giving a fresh window, and the
// program's exit code.
#include "platform/controls.h"
#include "platform/cues.h"
#include "platform/form.h"
#include "platform/pacer.h"
#include "platform/program.h"
#include "platform/timer.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <sys/wait.h>
#include <unistd.h>

using namespace tvr;

class PlatformTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::Environment> env;

private slots:
    void initTestCase() { env = std::make_unique<test::Environment>(); }

    // The player's own quit ends with 0; a fatal data error ends non-zero, so that whatever started the
    // game can tell.
    void quitEndsWith0AndAFatalErrorWith1_data()
    {
        QTest::addColumn<bool>("fatal");
        QTest::addColumn<int>("code");
        QTest::newRow("quit") << false << 0;
        QTest::newRow("fatal data error") << true << 1;
    }
    void quitEndsWith0AndAFatalErrorWith1()
    {
        QFETCH(bool, fatal);
        QFETCH(int, code);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            setEndProgramHook(nullptr);
            if (fatal)
                fatalDataError(QStringLiteral("map/stage1.dat"), QStringLiteral("test"));
            else
                endProgram();
            ::_exit(99); // the program went on
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), code);
    }

    // Every wait of one pass or more tells the observer its passes, none of zero or less nor once the program
    // is ending; with no observer a wait still runs.
    void waitsTellTheirObserver()
    {
        QList<int> seen;
        setWaitObserver([&](int passes) { seen << passes; });
        eventwait(1);
        eventwait(0);
        eventwait(-5);
        eventwait(7000);
        endProgram();
        eventwait(1000);
        resetProgramEndingForTest();
        setWaitObserver({});
        eventwait(3);
        QCOMPARE(seen, QList<int>({ 1, 7000 }));
    }

    // At a real pass length a wait lasts its whole length while the event loop runs: a timer's handler acts
    // during it, and a wait that handler starts ends at its own deadline, inside the outer one. Tests' waits
    // of 0 µs a pass return at once, however many passes.
    void waitAtARealPace()
    {
        setPassMicros(-4);
        QCOMPARE(passMicros(), 0);
        QElapsedTimer clock;
        clock.start();
        eventwait(1000000);
        QVERIFY(clock.elapsed() < 100);

        setPassMicros(1000);
        qint64 innerStart = -1, innerEnd = -1;
        QTimer::singleShot(10, qApp, [&] {
            innerStart = clock.elapsed();
            eventwait(20);
            innerEnd = clock.elapsed();
        });
        clock.restart();
        eventwait(60);
        const qint64 outer = clock.elapsed();
        setPassMicros(0);
        QVERIFY(innerStart >= 0);
        QVERIFY2(innerEnd - innerStart >= 20, qPrintable(QString::number(innerEnd - innerStart)));
        QVERIFY(innerEnd <= outer);
        QVERIFY2(outer >= 60 && outer < 1000, qPrintable(QString::number(outer)));
    }

    // A cue reaches the sound module beside the program, ahead of its playing or at it; a missing file is
    // reported and the game goes on.
    void cuesReachTheSoundModule()
    {
        setCuesSilent(false);
        reportedDataErrors().clear();
        prepareCue(QStringLiteral("\\sound\\ok.wav"));
        playCue(QStringLiteral("\\sound\\ok.wav"));
        playCue(QStringLiteral("\\sound\\cancel.wav"));
        QVERIFY2(reportedDataErrors().isEmpty(), qPrintable(reportedDataErrors().join(QLatin1Char('\n'))));
        playCue(QStringLiteral("\\sound\\nosuch.wav"));
        setCuesSilent(true);
        QCOMPARE(reportedDataErrors().size(), 1);
        QVERIFY(reportedDataErrors().first().contains(QStringLiteral("sound file missing")));
        QCOMPARE(playedCues().mid(playedCues().size() - 3),
            QStringList({ QStringLiteral("ok"), QStringLiteral("cancel"), QStringLiteral("nosuch") }));
    }

    // What the player must be told comes in a message box of the game, modal and in the game's font; the
    // call returns once the player closes it, and the text is kept.
    void tellPlayerShowsAModalBox()
    {
        const QString text = QStringLiteral("セーブできませんでした。\nディスクの空きが足りません");
        setTellPlayerHook(nullptr);
        playerMessages().clear();
        QString shown;
        QFont font;
        bool modal = false;
        test::whenModal([&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->text();
                font = box->font();
                modal = box->isModal();
                box->button(QMessageBox::Ok)->click();
            }
        });
        tellPlayer(text);
        setTellPlayerHook([](const QString&) { });
        QCOMPARE(shown, text);
        QVERIFY(modal);
        QCOMPARE(font.family(), kGothicFamily);
        QCOMPARE(font.pixelSize(), 13);
        QCOMPARE(playerMessages(), QStringList({ text }));
    }

    void rasterOpsBitByBit_data()
    {
        QTest::addColumn<int>("op");
        QTest::addColumn<uint>("src");
        QTest::addColumn<uint>("dst");
        QTest::addColumn<uint>("expected");
        QTest::newRow("copy") << int(RasterOp::SrcCopy) << 0x123456u << 0xabcdefu << 0x123456u;
        QTest::newRow("erase: src and not dst") << int(RasterOp::SrcErase) << 0xff00ffu << 0x0f0f0fu << 0xf000f0u;
        QTest::newRow("invert: xor") << int(RasterOp::SrcInvert) << 0xff00ffu << 0x0f0f0fu << 0xf00ff0u;
        QTest::newRow("and") << int(RasterOp::SrcAnd) << 0xff00ffu << 0x0f0f0fu << 0x0f000fu;
        QTest::newRow("paint: or") << int(RasterOp::SrcPaint) << 0xff0000u << 0x0000ffu << 0xff00ffu;
        QTest::newRow("not src") << int(RasterOp::NotSrcCopy) << 0x00ff00u << 0x123456u << 0xff00ffu;
    }
    void rasterOpsBitByBit()
    {
        QFETCH(int, op);
        QFETCH(uint, src);
        QFETCH(uint, dst);
        QFETCH(uint, expected);
        QImage s(2, 2, QImage::Format_RGB32);
        s.fill(QColor::fromRgb(src));
        QImage d(3, 3, QImage::Format_RGB32);
        d.fill(QColor::fromRgb(dst));
        blit(d, 1, 1, 5, 5, s, 0, 0, RasterOp(op)); // clipped to 2 x 2
        QCOMPARE(d.pixel(1, 1) & 0xffffffu, expected);
        QCOMPARE(d.pixel(2, 2) & 0xffffffu, expected);
        QCOMPARE(d.pixel(0, 0) & 0xffffffu, dst);
    }

    // A figure over a backdrop by mask (erase) then picture (invert): where the mask is black the figure
    // shows, where mask and picture are white the backdrop shows unchanged.
    void maskThenPictureComposesFigureOverBackdrop()
    {
        QImage sheet(4, 1, QImage::Format_RGB32);
        sheet.setPixel(0, 0, 0xff3366u);  // picture: figure pixel
        sheet.setPixel(1, 0, 0xffffffu);  // picture: ground (white)
        sheet.setPixel(2, 0, 0x000000u);  // mask: figure
        sheet.setPixel(3, 0, 0xffffffu);  // mask: ground
        QImage back(2, 1, QImage::Format_RGB32);
        back.fill(QColor::fromRgb(0x204080));
        blit(back, 0, 0, 2, 1, sheet, 2, 0, RasterOp::SrcErase);
        blit(back, 0, 0, 2, 1, sheet, 0, 0, RasterOp::SrcInvert);
        QCOMPARE(back.pixel(0, 0) & 0xffffffu, 0xff3366u);
        QCOMPARE(back.pixel(1, 0) & 0xffffffu, 0x204080u);
    }

    void startKeepsTheCountdownAndANewIntervalRestartsIt()
    {
        GameTimer t(500);
        int ticks = 0;
        connect(&t, &GameTimer::tick, [&] { ++ticks; });
        t.start();
        ManualClock::advance(300);
        t.start(); // already running: the countdown goes on
        ManualClock::advance(200);
        QCOMPARE(ticks, 1);
        ManualClock::advance(300);
        t.setInterval(400); // a new interval starts a fresh countdown
        ManualClock::advance(399);
        QCOMPARE(ticks, 1);
        ManualClock::advance(1);
        QCOMPARE(ticks, 2);
        t.stop();
        ManualClock::advance(5000);
        QCOMPARE(ticks, 2);
        t.start(); // a stopped timer starts one interval from now
        ManualClock::advance(399);
        QCOMPARE(ticks, 2);
        ManualClock::advance(1);
        QCOMPARE(ticks, 3);
    }

    void timersFireInTimeOrderAndIntervalSetInTickCounts()
    {
        GameTimer a(300), b(200);
        QStringList order;
        const qint64 t0 = ManualClock::now();
        connect(&a, &GameTimer::tick, [&] { order << QStringLiteral("a%1").arg(ManualClock::now() - t0); a.setInterval(100); });
        connect(&b, &GameTimer::tick, [&] { order << QStringLiteral("b%1").arg(ManualClock::now() - t0); });
        a.start();
        b.start();
        ManualClock::advance(600);
        QCOMPARE(order.join(' '), QStringLiteral("b200 a300 a400 b400 a500 a600 b600"));
    }

    void timerDoesNotReenterItsOwnTick()
    {
        GameTimer t(100);
        int depth = 0, maxDepth = 0, ticks = 0;
        connect(&t, &GameTimer::tick, [&] {
            ++ticks;
            maxDepth = std::max(maxDepth, ++depth);
            if (ticks == 1)
                ManualClock::advance(1000); // like a battle opened inside the tick
            --depth;
        });
        t.start();
        ManualClock::advance(100);
        QCOMPARE(maxDepth, 1);
        QCOMPARE(ticks, 1);
    }

    void modalShowingsNestAndReturnWhenHidden()
    {
        Form outer(100, 100), inner(50, 50);
        QStringList log;
        QTimer::singleShot(0, [&] {
            log << "outer open";
            QTimer::singleShot(0, [&] {
                log << "inner open";
                inner.hideForm();
            });
            inner.showModal();
            log << "inner returned";
            outer.hideForm();
        });
        outer.showModal();
        log << "outer returned";
        QCOMPARE(log.join(", "), QStringLiteral("outer open, inner open, inner returned, outer returned"));
        // The same window can be shown modally again while nothing holds it.
        QTimer::singleShot(0, [&] { outer.hideForm(); });
        outer.showModal();
        QVERIFY(!outer.isShownModally());
    }

    void unloadGivesAFreshWindowInItsDesignState()
    {
        struct Win : Form {
            Win() : Form(20, 20) { }
            int value = 1;
        };
        FormSlot<Win> slot;
        slot.get().value = 7;
        QTimer::singleShot(0, [&] { slot.unload(); });
        slot.get().showModal(); // unloading ends the modal showing
        QVERIFY(!slot.loaded());
        QCOMPARE(slot.get().value, 1);
    }

    void keyPreviewSeesKeysBeforeTheControl()
    {
        struct Win : Form {
            Win() : Form(100, 100) { setKeyPreview(true); }
            void formKeyDown(int code) override { seen << code; }
            QList<int> seen;
        } win;
        AniButton button(&win, 0, 0, 50, 20, QStringLiteral("OK"));
        int presses = 0;
        connect(&button, &AniButton::pressed, [&] { ++presses; });
        win.show();
        QTest::keyClick(&button, Qt::Key_Return);
        QTest::keyClick(&button, Qt::Key_Down);
        QTest::keyClick(&button, Qt::Key_Down);
        QCOMPARE(win.seen, (QList<int> { 13, 40, 40 }));
        QCOMPARE(presses, 1);
    }
};

QTEST_MAIN(PlatformTest)
#include "test_platform.moc"
