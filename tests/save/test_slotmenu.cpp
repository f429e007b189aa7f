// The slot menu over the real store (a temporary settings folder): saving and loading through the side
// panel, the load menu's choice of slots, cancel from the field and from the title screen, the raw slot in
// the INI file, saves the store refuses, and a store file that is unreadable or left half-written.
#include "app/mainform.h"
#include "app/startform.h"
#include "commands/aboutform.h"
#include "commands/menuform.h"
#include "movement/movement.h"
#include "platform/cues.h"
#include "platform/program.h"
#include "platform/settings.h"
#include "save/slots.h"
#include "state/gamestate.h"
#include "tests/support/immutable.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QtTest>


using namespace tvr;

namespace {

QList<bool> runningTimers(const MainForm& f)
{
    QList<bool> on;
    for (int k = 1; k <= 16; ++k)
        on << f.markTimer(k)->enabled();
    return on;
}

QList<bool> enabledSlots()
{
    QList<bool> on;
    for (AniButton* b : menuform().get().databutton)
        on << b->isEnabled();
    return on;
}

QMap<QString, QString> recordOf(const MainForm& f)
{
    GameState copy = state(); // the writer snaps into dx / dy; keep the real state as it is
    QMap<QString, QString> m;
    for (const auto& p : buildSaveRecord(2, copy, fieldUnitsOf(f)))
        m.insert(p.first, p.second);
    return m;
}

// A stage-2 game in play: gods out on the field in every situation the rebuild tells apart, demon units
// marching, the boss out, the view scrolled.
MainForm* runningStage2()
{
    MainForm* f = test::freshMainForm();
    GameState& g = state();
    writeGodstats(g);
    g.stageno = 2;
    g.gcount = 4;
    f->setmap(2);
    g.mapscroll = 1;
    auto god = [&](int k, double x, double y, bool shown, int ex, int ey, bool running) {
        f->god2[std::size_t(k)]->setPos(x, y);
        f->god2[std::size_t(k)]->setVisible(shown);
        g.endx[k] = i16(ex);
        g.endy[k] = i16(ey);
        f->mtimer[std::size_t(k)]->setEnabled(running);
    };
    const double cx = f->gcastle->left(), cy = f->gcastle->top();
    god(1, 808, 768, true, 288, 768, true);    // walking to a destination
    god(2, cx, cy, false, -32, -32, false);     // waiting in the castle
    god(3, -32, -32, true, 416, 416, false);    // beaten, destination kept
    god(4, 320, 320, true, -32, -32, false);    // standing, no destination
    god(5, 96, 64, true, 128, 64, true);        // walking
    god(6, cx, cy, false, 0, 0, false);         // never sent out
    for (int i = 0; i <= 9; ++i) {
        const bool inPlay = i <= 7;
        f->mons[std::size_t(i)]->setVisible(inPlay && i != 7);
        f->dtimer[std::size_t(i)]->setEnabled(inPlay && i != 7);
    }
    f->mons[0]->setPos(808, 200); // between two corners
    f->mons[1]->setPos(224, 192);
    f->mons[7]->setPos(320, 64);  // hidden, still
    f->bel->setPos(832, 32);
    f->bel->show();
    f->map->move(-310, -630);
    g.ggold = 1234;
    g.daccount = 3;
    const int towns[6] = { 0, 1, 0, 2, 0, 4 };
    for (int t = 1; t <= 5; ++t)
        g.mintown[t] = i16(towns[t]);
    g.gitem[2] = 3;
    g.gmhei[4] = 500;
    g.dhp = 77;
    return f;
}

} // namespace

class SlotMenuTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::Environment> env;

    void pointStoreAt(const QString& dir) { QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir); }

private slots:
    void initTestCase() { env = std::make_unique<test::Environment>(); }
    void init()
    {
        pointStoreAt(env->configDir());
        QFile::remove(settingsFile(kSaveApp));
    }

    // Save into DATA 3 from a running stage-2 game, scramble everything, load it back from the side panel.
    void roundTripThroughASlot()
    {
        MainForm* f = runningStage2();
        GameState& g = state();
        const QList<bool> runningBefore = runningTimers(*f);
        QMap<QString, QString> expected = recordOf(*f);
        // A load gives every god its movement value back: 500, 450, 500, 450, 500, 400.
        const int speed[7] = { 0, 500, 450, 500, 450, 500, 400 };
        for (int k = 1; k <= 6; ++k)
            expected[QStringLiteral("gspeed%1").arg(k)] = QString::number(speed[k]);
        expected["savemode"] = "1";
        expected["dx0"] = "800";
        expected["dy0"] = "192";
        g.gspeed[1] = 1234; // a load puts the base values back whatever the slot holds

        playedCues().clear();
        QString message;
        QList<bool> runningWhileOpen;
        QList<bool> saveSlots;
        test::whenModal([&] {
            runningWhileOpen = runningTimers(*f);
            saveSlots = enabledSlots();
            menuform().get().databutton[2]->click();
            message = f->talkword3->text();
            menuform().get().databutton[4]->click();
        });
        f->sideItem(1)->click();
        QCOMPARE(message, QString("セーブしました"));
        QCOMPARE(saveSlots, QList<bool>({ true, true, true, true, true }));
        QCOMPARE(runningWhileOpen, QList<bool>(16, false));
        QCOMPARE(runningTimers(*f), runningBefore);
        QCOMPARE(f->talkword3->text(), QString());
        QVERIFY(!menuform().loaded());

        // Scramble: every keyed value back to the record's defaults, all timers running with stale marks,
        // a scene step on screen.
        FieldUnits scrambled = fieldUnitsOf(*f);
        applySaveRecord(2, [](const QString&, const QString& def) { return def; }, g, scrambled);
        putFieldUnits(*f, scrambled);
        for (int k = 1; k <= 16; ++k)
            f->markTimer(k)->start();
        g.timerflag[3] = 1;
        g.ibentwait = 1;
        g.ibentcount = 5;
        f->ibentmap->show();
        f->map->hide();
        g.menulock[1] = 1; // as after the ending: save stays locked until a load
        f->setSideFace(1, 3);

        QList<bool> loadSlots;
        test::whenModal([&] {
            loadSlots = enabledSlots();
            menuform().get().databutton[2]->click();
        });
        f->sideItem(2)->click();
        QCOMPARE(loadSlots, QList<bool>({ false, false, true, false, true }));
        QVERIFY(!menuform().loaded());

        const QMap<QString, QString> after = recordOf(*f);
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(it.key() + "=" + after.value(it.key()), it.key() + "=" + it.value());
        QCOMPARE(after.size(), 222);
        QCOMPARE(f->god2[1]->left(), 808.0);
        QCOMPARE(f->mons[0]->left(), 800.0);
        QCOMPARE(f->mons[0]->top(), 192.0);
        QCOMPARE(f->mons[8]->left(), 992.0);
        QVERIFY(f->bel->shown());
        QCOMPARE(f->map->pos(), QPoint(-310, -630));
        // Running again: exactly the shown gods on the map with a destination and the shown units.
        QList<bool> expectRunning(16, false);
        expectRunning[0] = true;  // god 1
        expectRunning[4] = true;  // god 5
        for (int i = 0; i <= 6; ++i)
            expectRunning[6 + i] = true;
        QCOMPARE(runningTimers(*f), expectRunning);
        for (int k = 1; k <= 16; ++k)
            QCOMPARE(g.timerflag[k], i16(0));
        for (int k = 1; k <= 6; ++k)
            QCOMPARE(int(g.gspeed[k]), speed[k]);
        QCOMPARE(g.ibentwait, i16(0));
        QCOMPARE(g.ibentcount, i16(0));
        QVERIFY(f->ibentmap->isHidden());
        QVERIFY(!f->map->isHidden());
        QCOMPARE(g.mapscroll, i16(1));
        QCOMPARE(g.menulock[1], i16(0));
        QCOMPARE(f->sideItem(1)->picture().cacheKey(), f->sideFace(1, 1).cacheKey());
        QCOMPARE(f->stagebox->text(), QString("2"));
        QCOMPARE(playedCues(), QStringList({ "click", "ok", "cancel", "click", "ok" }));

        // The load cleared every mark: closing the about box afterwards starts nothing more.
        test::whenModal([] { aboutform().get().Command1->click(); });
        f->sideItem(4)->click();
        QCOMPARE(runningTimers(*f), expectRunning);
        aboutform().unload();
    }

    // A god saved walking between two corners next to the map's edge walks on after a load into a program
    // that has worked out no neighbour flags yet: they come from the corner it last left, not the one ahead.
    void walkerBetweenCornersWalksOnAfterTheLoad_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QPoint>("goal");
        QTest::addColumn<QPoint>("next");
        // Three quarters of the way: the corner ahead is nearer than the one behind.
        QTest::newRow("down into the bottom row") << QPoint(96, 920) << QPoint(96, 928) << QPoint(96, 928);
        QTest::newRow("right into the last column") << QPoint(920, 96) << QPoint(928, 96) << QPoint(928, 96);
        QTest::newRow("a quarter of the way down") << QPoint(96, 904) << QPoint(96, 928) << QPoint(96, 912);
    }
    void walkerBetweenCornersWalksOnAfterTheLoad()
    {
        QFETCH(QPoint, at);
        QFETCH(QPoint, goal);
        QFETCH(QPoint, next);
        MainForm* f = test::freshMainForm();
        GameState& g = state();
        writeGodstats(g);
        g.stageno = 1;
        f->setmap(1);
        g.mapscroll = 1;
        f->god2[1]->setPos(at.x(), at.y());
        f->god2[1]->show();
        g.endx[1] = i16(goal.x());
        g.endy[1] = i16(goal.y());
        f->mtimer[1]->start();
        test::whenModal([] {
            menuform().get().databutton[0]->click();
            menuform().get().databutton[4]->click();
        });
        f->sideItem(1)->click();
        g.upok = g.downok = g.leftok = g.rightok = 0;
        test::whenModal([] { menuform().get().databutton[0]->click(); });
        f->sideItem(2)->click();
        QVERIFY(f->mtimer[1]->enabled());
        f->movement->godtick(1);
        QCOMPARE(QPoint(int(f->god2[1]->left()), int(f->god2[1]->top())), next);
    }

    // Each of DATA 1 to DATA 4 keeps its own game in its own section, and loads that game back.
    void eachSlotLoadsItsOwnGame()
    {
        MainForm* f = runningStage2();
        GameState& g = state();
        QStringList captions;
        for (int slot = 0; slot <= 3; ++slot) {
            g.ggold = i16(1000 + slot);
            test::whenModal([slot, &captions] {
                captions.clear();
                for (const AniButton* b : menuform().get().databutton)
                    captions << b->caption();
                menuform().get().databutton[slot]->click();
                menuform().get().databutton[4]->click();
            });
            f->sideItem(1)->click();
        }
        QCOMPARE(captions, (QStringList { "DATA 1", "DATA 2", "DATA 3", "DATA 4", "CANCEL" }));
        QSettings ini(settingsFile(kSaveApp), QSettings::IniFormat);
        for (int slot = 0; slot <= 3; ++slot)
            QCOMPARE(ini.value(QStringLiteral("user%1/ggold").arg(slot)).toString(), QString::number(1000 + slot));
        for (int slot = 3; slot >= 0; --slot) {
            g.ggold = 0;
            test::whenModal([slot] { menuform().get().databutton[slot]->click(); });
            f->sideItem(2)->click();
            QCOMPARE(int(g.ggold), 1000 + slot);
            QCOMPARE(int(g.stageno), 2);
        }
    }

    // The slot as it lies in the INI file: exactly the record's 222 keys, as plain texts.
    void rawSectionHoldsTheRecord()
    {
        MainForm* f = runningStage2();
        state().datamode = "save";
        menuform().get().setbutton4();
        menuform().get().showModeless();
        menuform().get().databutton[2]->click();
        menuform().get().databutton[1]->click(); // a second slot from the same opening
        QCOMPARE(f->talkword3->text(), QString("セーブしました"));
        menuform().unload();

        QSettings ini(settingsFile(kSaveApp), QSettings::IniFormat);
        QCOMPARE(ini.childGroups(), QStringList({ "user1", "user2" }));
        ini.beginGroup("user2");
        QStringList keys = ini.childKeys();
        QStringList names = saveKeyNames();
        keys.sort();
        names.sort();
        QCOMPARE(keys, names);
        const QRegularExpression integer("^-?(0|[1-9][0-9]*)$");
        for (const QString& k : keys) {
            const QVariant v = ini.value(k);
            QCOMPARE(v.typeId(), QMetaType::QString);
            const bool shownKey = QRegularExpression("^(g|d|bal|bel|sat)v[0-9]*$").match(k).hasMatch();
            if (shownKey)
                QVERIFY2(v.toString() == "True" || v.toString() == "False", qPrintable(k));
            else
                QVERIFY2(integer.match(v.toString()).hasMatch(), qPrintable(k + "=" + v.toString()));
        }
        QFile file(settingsFile(kSaveApp));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        for (const char* line : { "savemode=1", "stageno=2", "gx1=808", "gv2=False", "gv1=True", "dx0=800",
                                  "dv8=False", "mapx=-310", "endx3=416", "ggold=1234", "mintown5=4" })
            QVERIFY2(text.contains(QRegularExpression(QStringLiteral("^%1$").arg(QRegularExpression::escape(line)),
                                                      QRegularExpression::MultilineOption)), line);
    }

    // The load menu offers exactly the slots whose "savemode" reads 1, read from the store at each opening.
    void loadMenuOffersOnlySavedSlots()
    {
        test::freshMainForm();
        QFile ini(settingsFile(kSaveApp));
        QDir().mkpath(QFileInfo(ini).path());
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[user0]\nsavemode=abc\n[user1]\nsavemode=0\n[user3]\nsavemode=1\n");
        ini.close();
        GameState& g = state();
        g.datamode = "load";
        menuform().get().setbutton4();
        QCOMPARE(enabledSlots(), QList<bool>({ false, false, false, true, true }));
        QCOMPARE(g.savemode[0], i16(0));
        QCOMPARE(g.savemode[3], i16(1));
        QCOMPARE(menuform().get().databutton[0]->y(), 10);
        QCOMPARE(menuform().get().databutton[4]->y(), 110);
        QVERIFY(menuform().get().Command7->isHidden());
        menuform().unload();

        g.datamode = "save";
        menuform().get().setbutton4();
        QCOMPARE(enabledSlots(), QList<bool>(5, true));
        menuform().unload();

        QFile::remove(settingsFile(kSaveApp));
        g.datamode = "load";
        menuform().get().setbutton4();
        QCOMPARE(enabledSlots(), QList<bool>({ false, false, false, false, true }));
        menuform().unload();
    }

    void cancelFromTheFieldResumesIt()
    {
        MainForm* f = runningStage2();
        const QList<bool> before = runningTimers(*f);
        f->talkset4("目的地をクリックして下さい", 12, 12);
        playedCues().clear();
        QString mode;
        QPoint centreOffset;
        QList<bool> runningWhileOpen;
        test::whenModal([&] {
            MenuForm& menu = menuform().get();
            mode = state().datamode;
            centreOffset = menu.frameGeometry().center() - f->frameGeometry().center();
            runningWhileOpen = runningTimers(*f);
            menu.databutton[4]->click();
        });
        f->sideItem(2)->click();
        QCOMPARE(mode, QString("load"));
        QVERIFY2(qAbs(centreOffset.x()) <= 1 && qAbs(centreOffset.y()) <= 1, "the slot menu stands centred");
        QCOMPARE(runningWhileOpen, QList<bool>(16, false));
        QCOMPARE(runningTimers(*f), before);
        QCOMPARE(f->talkword3->text(), QString());
        QVERIFY(!f->talkword3->isHidden());
        QCOMPARE(f->talkword3->pos(), QPoint(16, 16));
        QVERIFY(!menuform().loaded());
        QCOMPARE(playedCues(), QStringList({ "click", "cancel" }));
    }

    // Title -> load -> CANCEL brings the title back (nested), and a new game chosen there opens the field.
    void cancelFromTheTitleShowsItAgain()
    {
        MainForm* f = test::freshMainForm();
        bool titleShownAgain = false;
        bool menuGone = false;
        test::whenModal([&] {
            test::whenModal([&] {
                titleShownAgain = startform().loaded() && startform().get().isShownModally();
                menuGone = !menuform().loaded();
                startform().get().newbuttonClick();
            });
            menuform().get().databutton[4]->click();
        });
        startform().get().loadbuttonClick();
        QVERIFY(titleShownAgain);
        QVERIFY(menuGone);
        QCOMPARE(state().titleload, i16(0));
        QVERIFY(!startform().loaded());
        QVERIFY(f->isVisible());
        QCOMPARE(state().ghp[1], i16(120)); // the new game ran
    }

    // Title -> load a slot: the field is rebuilt from the slot and the main window opens on it, moving. God 1
    // was saved a step short of the top edge on its way up; a program just started has worked out no way
    // open for it yet, and the corner it came from has one.
    void loadFromTheTitle()
    {
        QVERIFY(saveSettings(kSaveApp, "user1", { { "savemode", "1" }, { "stageno", "3" }, { "gx1", "416" },
                                                  { "gy1", "8" }, { "gv1", "True" }, { "endx1", "416" },
                                                  { "endy1", "0" }, { "mapy", "-310" } }));
        MainForm* f = test::freshMainForm();
        QCOMPARE(state().upok, i16(0));
        test::whenModal([] { menuform().get().databutton[1]->click(); });
        startform().get().loadbuttonClick();
        QVERIFY(f->isVisible());
        QCOMPARE(state().stageno, i16(3));
        QCOMPARE(state().titleload, i16(0));
        QVERIFY(f->mtimer[1]->enabled());
        QCOMPARE(f->map->pos(), QPoint(10, -310));
        QCOMPARE(f->stagebox->text(), QString("3"));
        ManualClock::advance(f->mtimer[1]->interval());
        QCOMPARE(f->god2[1]->top(), 0.0);
        QVERIFY(!f->mtimer[1]->enabled()); // arrived
    }

    // A save the store refuses says so, marks nothing as saved, and leaves the menu open.
    void refusedSaveIsNotReportedAsDone()
    {
        MainForm* f = runningStage2();
        QTemporaryDir tmp;
        const QString notAFolder = tmp.filePath("config-file");
        QFile file(notAFolder);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        pointStoreAt(notAFolder); // the store's folder would have to lie inside a plain file

        state().datamode = "save";
        MenuForm& menu = menuform().get();
        menu.setbutton4();
        menu.showModeless();
        menu.databutton[0]->click();
        QVERIFY(f->talkword3->text() != QString("セーブしました"));
        QCOMPARE(f->talkword3->text(), QString("セーブできませんでした"));
        // The line has no room for why: the player is told in a box, once for the one press.
        QCOMPARE(playerMessages().size(), 1);
        QVERIFY(playerMessages().first().startsWith("セーブできませんでした"));
        QVERIFY2(playerMessages().first().contains(QFileInfo(settingsFile(kSaveApp)).path()), qPrintable(playerMessages().first()));
        QCOMPARE(state().savemode[0], i16(0));
        QVERIFY(menuform().loaded());
        QCOMPARE(getSetting(kSaveApp, "user0", "savemode", "0"), QString("0"));
        menuform().unload();
    }

    // A refused save over a slot that holds a game leaves every key of the old save in place.
    void refusedRewriteKeepsTheOldSlot()
    {
        MainForm* f = runningStage2();
        QVERIFY(writeSlot(0));
        const QString folder = QFileInfo(settingsFile(kSaveApp)).path();
        if (!test::setImmutable(folder, true))
            QSKIP("this file system cannot make a folder unchangeable");
        struct Thaw {
            QString dir;
            ~Thaw() { test::setImmutable(dir, false); }
        } thaw { folder };

        QFile file(settingsFile(kSaveApp));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        file.close();
        state().ggold = 999;
        f->god2[1]->setPos(32, 32);
        state().datamode = "save";
        menuform().get().setbutton4();
        menuform().get().showModeless();
        menuform().get().databutton[0]->click();
        QCOMPARE(f->talkword3->text(), QString("セーブできませんでした"));
        menuform().unload();

        QCOMPARE(getSetting(kSaveApp, "user0", "ggold", "?"), QString("1234"));
        QCOMPARE(getSetting(kSaveApp, "user0", "gx1", "?"), QString("808"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList({ "tvr.ini" }));
        test::setImmutable(folder, false);
        QSettings fresh(settingsFile(kSaveApp), QSettings::IniFormat);
        QCOMPARE(fresh.value("user0/ggold").toString(), QString("1234"));
        QCOMPARE(fresh.value("user0/gx1").toString(), QString("808"));
    }

    // A store with a line that is no section, key or comment is reported once with its path and kept aside
    // as it was; the next save goes into a new store and says it is done.
    void unreadableStoreIsKeptAside()
    {
        const QString path = settingsFile(kSaveApp);
        QDir().mkpath(QFileInfo(path).path());
        const QByteArray broken("[user0]\nsavemode=1\nggold=1234\n[user1\nsavemode=1\n");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(broken);
        file.close();
        reportedDataErrors().clear();
        playerMessages().clear();
        QCOMPARE(readSlotSavemode(0), i16(0));
        QCOMPARE(readSlotSavemode(1), i16(0));
        QCOMPARE(reportedDataErrors().size(), 1);
        QVERIFY(reportedDataErrors().first().startsWith(path + ": "));
        QVERIFY(reportedDataErrors().first().contains("line 4"));
        QVERIFY(reportedDataErrors().first().endsWith("kept aside as " + path + ".unreadable"));
        QFile aside(path + ".unreadable");
        QVERIFY(aside.open(QIODevice::ReadOnly));
        QCOMPARE(aside.readAll(), broken);
        aside.close();
        // The player, who never sees that line, is told once where the saves went.
        QCOMPARE(playerMessages().size(), 1);
        QVERIFY2(playerMessages().first().contains(path + ".unreadable"), qPrintable(playerMessages().first()));

        MainForm* f = runningStage2();
        state().datamode = "save";
        menuform().get().setbutton4();
        menuform().get().showModeless();
        menuform().get().databutton[0]->click();
        QCOMPARE(f->talkword3->text(), QString("セーブしました"));
        menuform().unload();
        QSettings ini(path, QSettings::IniFormat);
        QCOMPARE(ini.status(), QSettings::NoError);
        QCOMPARE(ini.value("user0/ggold").toString(), QString("1234"));
        QCOMPARE(ini.childGroups(), QStringList({ "user0" }));
        QVERIFY(!reportedDataErrors().join('\n').contains(path)); // said once, before
        QVERIFY(playerMessages().isEmpty()); // told once, before the main window's fresh start
        QFile::remove(aside.fileName());
    }

    // A save killed half-way leaves its replacement file "tvr.ini.XXXXXX"; the next run removes those of
    // our own store and nothing else.
    void staleTemporariesGoAtStart()
    {
        QTemporaryDir fresh;
        pointStoreAt(fresh.path());
        const QDir folder(QFileInfo(settingsFile(kSaveApp)).path());
        QDir().mkpath(folder.path());
        const QDateTime anHourAgo = QDateTime::currentDateTime().addSecs(-3600);
        for (const char* name : { "tvr.ini.Ab12Cd", "tvr.ini.Qw34Er", "tvr.ini.unreadable", "tvr.ini.Zz9", "other.ini.Ab12Cd" }) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[user0]\nsavemode=1\n");
            file.flush();
            if (QByteArray(name) != "tvr.ini.Qw34Er") // one still being written by another save
                QVERIFY(file.setFileTime(anHourAgo, QFileDevice::FileModificationTime));
        }
        QCOMPARE(getSetting(kSaveApp, "user0", "savemode", "0"), QString("0"));
        QStringList left = folder.entryList(QDir::Files);
        left.sort();
        QCOMPARE(left, QStringList({ "other.ini.Ab12Cd", "tvr.ini.Qw34Er", "tvr.ini.Zz9", "tvr.ini.unreadable" }));
    }

    // A stored number is one only if all of the text is: "77\0zz" (an escaped NUL) or a NUL byte after the
    // digits read as the key's default.
    void numberFollowedByNulIsNone()
    {
        const QString path = settingsFile(kSaveApp);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("[user0]\nsavemode=1\nggold=77\\0zz\nghp1=90\0\ngstr1=77\n", 50));
        file.close();
        test::freshMainForm();
        readSlot(0);
        QCOMPARE(state().ggold, i16(0));
        QCOMPARE(state().ghp[1], i16(120));
        QCOMPARE(state().gstr[1], i16(77));
    }

    // A name or value that would not read back as itself from its line is refused, and the file stays as
    // it was: nothing of the save is written.
    void unwritableValuesAreRefused()
    {
        QVERIFY(saveSettings(kSaveApp, "user0", { { "savemode", "1" }, { "ggold", "5" } }));
        QFile file(settingsFile(kSaveApp));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        const QList<QPair<QString, QString>> refused { { "ggold", "1\n[user1]" }, { "ggold", "5;6" },
            { "ggold", " 5" }, { "ggold", "\"5\"" }, { "ggold", "5\\0" }, { "ggold", QString("5") + QChar(0) },
            { "gold=", "5" }, { "", "5" }, { "g gold", "5" } };
        for (const auto& p : refused) {
            QVERIFY2(!saveSettings(kSaveApp, "user0", { { "stageno", "2" }, p }), qPrintable(p.first + "=" + p.second));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), before);
            file.close();
        }
        QVERIFY(!saveSettings(kSaveApp, "user 0", { { "ggold", "5" } }));
        QCOMPARE(getSetting(kSaveApp, "user0", "stageno", "none"), QString("none"));
    }

    // Values another writer of the file put in quotes or among blanks read as their text.
    void quotedValuesReadAsTheirText()
    {
        const QString path = settingsFile(kSaveApp);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[user2]\nsavemode = 1\nggold=\"1234\"\nstageno= \"3\" \ngitem1=\"2\nghp1=\"\"\n");
        file.close();
        test::freshMainForm();
        readSlot(2);
        QCOMPARE(state().ggold, i16(1234));
        QCOMPARE(state().stageno, i16(3));
        QCOMPARE(state().gitem[1], i16(0)); // an unclosed quote is no number
        QCOMPARE(state().ghp[1], i16(120));
        QCOMPARE(getSetting(kSaveApp, "user2", "ggold", "?"), QString("1234"));
    }
};

QTEST_MAIN(SlotMenuTest)
#include "test_slotmenu.moc"
