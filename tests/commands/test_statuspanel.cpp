// The status panel: the values as the player reads them, the potion icons, and the way back from the panel
// into the god's command menu (by Enter or a click on a frame) with the side menu freed.
#include "app/mainform.h"
#include "commands/menuform.h"
#include "commands/statuspanel.h"
#include "platform/cues.h"
#include "platform/pictures.h"
#include "state/gamestate.h"
#include "tests/support/menulayout.h"
#include "tests/support/testsupport.h"
#include "tests/commands/viewsfixture.h"

#include <QtTest>

using namespace tvr;

namespace {

int iconsShown(const StatusPanel& p)
{
    int n = 0;
    for (const Sprite* s : p.itempic)
        n += s->shown() ? 1 : 0;
    return n;
}

} // namespace

class StatusPanelTest : public QObject, test::ViewsFixture {
    Q_OBJECT

private slots:
    void initTestCase() { startProgram(); }
    void init() { startTest(); }

    void shownValuesCutDownAndSummedWhole_data()
    {
        QTest::addColumn<int>("gstr");
        QTest::addColumn<int>("ghstr");
        QTest::addColumn<int>("gdef");
        QTest::addColumn<int>("ghdef");
        QTest::addColumn<int>("ghei");
        QTest::addColumn<int>("gmhei");
        QTest::addColumn<int>("gitem");
        QTest::addColumn<QString>("hstr");
        QTest::addColumn<QString>("hdef");
        QTest::addColumn<int>("icons");
        QTest::newRow("a tenth of the god's value, cut down") << 130 << 10 << 85 << 10 << 2500 << 1200 << 2
                                                               << "23" << "18" << 2;
        QTest::newRow("negative values floor toward minus") << -5 << 10 << -15 << 3 << -50 << 0 << 0
                                                             << "9" << "1" << 0;
        QTest::newRow("four potions") << 9 << 0 << 10 << 0 << 3000 << 0 << 4 << "0" << "1" << 4;
        QTest::newRow("sum past 16 bits shown whole") << 32767 << 32767 << 0 << 0 << 0 << 0 << 1
                                                       << "36043" << "0" << 1;
        // Saved games are outside input: the panel never shows more icons than it has, nor fewer than none.
        QTest::newRow("reserve of five digits") << 100 << 10 << 100 << 10 << 5000 << 32400 << 0 << "20" << "20"
                                                 << 0;
        QTest::newRow("saved game with seven potions") << 0 << 0 << 0 << 0 << 0 << 0 << 7 << "0" << "0" << 4;
        QTest::newRow("saved game with negative potions") << 0 << 0 << 0 << 0 << 0 << 0 << -3 << "0" << "0" << 0;
    }
    void shownValuesCutDownAndSummedWhole()
    {
        QFETCH(int, gstr);
        QFETCH(int, ghstr);
        QFETCH(int, gdef);
        QFETCH(int, ghdef);
        QFETCH(int, ghei);
        QFETCH(int, gmhei);
        QFETCH(int, gitem);
        QFETCH(QString, hstr);
        QFETCH(QString, hdef);
        QFETCH(int, icons);
        GameState& g = state();
        const int k = 4;
        g.ghp[k] = 87;
        g.gmhp[k] = 120;
        g.gstr[k] = i16(gstr);
        g.ghstr[k] = i16(ghstr);
        g.gdef[k] = i16(gdef);
        g.ghdef[k] = i16(ghdef);
        g.gint[k] = 65;
        g.gspeed[k] = 450;
        g.gcarry[k] = 50;
        g.ghei[k] = i16(ghei);
        g.gmhei[k] = i16(gmhei);
        g.gitem[k] = i16(gitem);
        g.ggold = 12345;
        StatusPanel& p = *f->status;
        p.putstates(k);
        QCOMPARE(p.hstrbox->text(), hstr);
        QCOMPARE(p.hdefbox->text(), hdef);
        QCOMPARE(p.heibox->text(), QString::number(ghei));
        QCOMPARE(p.maxheibox->text(), QString::number(gmhei));
        QCOMPARE(iconsShown(p), icons);
        for (int i = 0; i < icons; ++i)
            QVERIFY2(p.itempic[std::size_t(i)]->shown(), "icons fill from the left");
        const QStringList others = { p.hpbox->text(), p.maxhpbox->text(), p.strbox->text(), p.defbox->text(),
            p.intbox->text(), p.speedbox->text(), p.carrybox->text(), p.moneybox->text() };
        QCOMPARE(others, (QStringList { "87", "120", QString::number(gstr), QString::number(gdef), "65", "450",
                             "50", "12345" }));
        QCOMPARE(g.gitem[k], i16(gitem)); // shown within bounds, but the saved number itself is kept

        // Every number is seen whole, and the reserve stays right of its "/"; a smaller one later is back
        // at the box's own right edge.
        for (const Label* l : { p.hpbox, p.maxhpbox, p.strbox, p.defbox, p.intbox, p.speedbox, p.carrybox,
                 p.heibox, p.maxheibox, p.hstrbox, p.hdefbox, p.moneybox })
            QVERIFY2(l->width() >= l->textSize().width(), qPrintable(l->text()));
        QCOMPARE(p.maxheibox->x(), 192);
        g.gmhei[k] = 0;
        p.putstates(k);
        QCOMPARE(p.maxheibox->geometry(), QRect(192, 16, 33, 17));
    }

    // The panel's layout as designed: each line's cyan caption and white values, every label 17 high.
    void panelLayoutAsDesigned()
    {
        writeGodstats(state());
        StatusPanel& p = *f->status;
        p.putstates(1);
        QCOMPARE(f->charabox->geometry(), QRect(16, 16, 32, 32));
        // Designed 161 wide; "イグナストス" is 162 pixels in the installed font.
        QCOMPARE(f->namebox->geometry(), QRect(48, 16, 162, 33));
        QCOMPARE(f->jobbox->geometry(), QRect(216, 24, 105, 17));
        QCOMPARE(f->Frame1->geometry(), QRect(16, 56, 305, 121));
        QCOMPARE(f->Frame2->geometry(), QRect(16, 184, 305, 73));
        QCOMPARE(f->Frame3->geometry(), QRect(16, 264, 145, 57));
        QCOMPARE(f->Frame4->geometry(), QRect(168, 264, 153, 57));
        struct Row {
            Frame* frame;
            int top;
            const char* caption;
            int captionLeft, captionWidth;
            Label* value;
            int valueLeft, valueWidth;
            Label* second = nullptr; // after a "/" at (184, 9), at left 192 and as wide as the first
        };
        const Row rows[] = {
            { f->Frame1, 16, "HP/MAXHP", 72, 65, p.hpbox, 152, 25, p.maxhpbox },
            { f->Frame1, 32, "攻撃力", 72, 65, p.strbox, 152, 25 },
            { f->Frame1, 48, "防御力", 72, 65, p.defbox, 152, 25 },
            { f->Frame1, 64, "神力", 72, 65, p.intbox, 152, 25 },
            { f->Frame1, 80, "移動力", 80, 57, p.speedbox, 152, 25 },
            { f->Frame1, 96, "統率力", 72, 65, p.carrybox, 152, 25 },
            { f->Frame2, 16, "戦闘参加兵士/待機兵士", 8, 129, p.heibox, 144, 33, p.maxheibox },
            { f->Frame2, 32, "攻撃力", 72, 65, p.hstrbox, 152, 25 },
            { f->Frame2, 48, "防御力", 72, 65, p.hdefbox, 152, 25 },
            { f->Frame4, 24, nullptr, 0, 0, p.moneybox, 40, 81 },
        };
        auto captionAt = [](Frame* frame, int top, const QString& text) -> QRect {
            for (const Label* l : frame->findChildren<Label*>())
                if (l->text() == text && l->y() == top)
                    return l->geometry();
            return QRect();
        };
        for (const Row& r : rows) {
            const QString what = QString::fromUtf8(r.caption ? r.caption : "所持金");
            if (r.caption)
                QVERIFY2(captionAt(r.frame, r.top, what) == QRect(r.captionLeft, r.top, r.captionWidth, 17),
                         qPrintable(what));
            QVERIFY2(r.value->geometry() == QRect(r.valueLeft, r.top, r.valueWidth, 17), qPrintable(what));
            QCOMPARE(r.value->parentWidget(), r.frame);
            if (r.second) {
                QCOMPARE(captionAt(r.frame, r.top, QStringLiteral("/")), QRect(184, r.top, 9, 17));
                QCOMPARE(r.second->geometry(), QRect(192, r.top, r.valueWidth, 17));
            }
        }
        for (int i = 0; i < 4; ++i)
            QCOMPARE(p.itempic[std::size_t(i)]->geometry(), QRect(8 + 32 * i, 16, 32, 32));
    }

    void eachGodsNameTitleAndPicture()
    {
        const QStringList names = { "エロール", "ディッシュ", "ガイア", "イグナストス", "ナルティトー", "ガルシオン" };
        const QStringList titles = { "破壊神 兼 光神", "炎の破壊神", "大地神", "雷神", "水神", "風神" };
        for (int k = 1; k <= 6; ++k) {
            f->status->putstates(k);
            QCOMPARE(f->namebox->text(), names[k - 1]);
            QCOMPARE(f->jobbox->text(), titles[k - 1]);
            QCOMPARE(f->charabox->picture().toImage(), f->god2[std::size_t(k)]->picture().toImage());
        }
        // Any other number leaves the panel as it was.
        f->status->putstates(0);
        QCOMPARE(f->namebox->text(), names[5]);
    }

    // The panel lies behind the map: putstates hides the map without moving its view, backmap shows it
    // where it stands and reopens the menu, with 購入 exactly when the god stands on a town.
    void backmapReopensTheMenu_data()
    {
        QTest::addColumn<int>("off");
        QTest::addColumn<bool>("town");
        QTest::newRow("on the town") << 0 << true;
        QTest::newRow("one pixel off the town") << 1 << false;
    }
    void backmapReopensTheMenu()
    {
        QFETCH(int, off);
        QFETCH(bool, town);
        GameState& g = state();
        g.nowchara = 2;
        g.gmhei[2] = 300;
        g.ggold = 100;
        test::putGodOnTown(*f, 2, off);
        f->map->show();
        f->map->move(-54, -310);
        for (int item = 1; item <= 5; ++item) {
            g.menulock[item] = 1;
            f->setSideFace(item, 3);
        }
        g.backwait = 1;
        f->status->putstates(2);
        QVERIFY(f->map->isHidden());
        QCOMPARE(f->map->pos(), QPoint(-54, -310));

        playedCues().clear();
        bool menuShown = false, buyShown = false, mapShown = false;
        test::whenModal([&] {
            MenuForm* menu = menuform().peek();
            menuShown = menu && menu->isVisible();
            buyShown = menu && !menu->Command6->isHidden();
            mapShown = !f->map->isHidden();
            menuform().unload();
        });
        f->keyDown(13);
        QVERIFY(menuShown);
        QCOMPARE(buyShown, town);
        QVERIFY(mapShown);
        QCOMPARE(f->map->pos(), QPoint(-54, -310));
        QCOMPARE(g.backwait, i16(0));
        for (int item = 1; item <= 5; ++item) {
            QCOMPARE(g.menulock[item], i16(0));
            QCOMPARE(f->sideItem(item)->picture().cacheKey(), f->sideFace(item, 1).cacheKey());
        }
        QCOMPARE(playedCues(), QStringList { "cancel" });
    }

    // 状態 from the command menu: the menu closes and the panel stays up with the side menu locked until
    // Enter or a click on the panel (a frame, or a potion icon on it, as the pointer finds them), which reopens
    // the same god's menu without pausing again.
    void statusCommandAndTheWayBack_data()
    {
        QTest::addColumn<QString>("by");
        QTest::newRow("Enter") << "Enter";
        QTest::newRow("click on a frame") << "frame";
        QTest::newRow("click on a potion icon") << "potion";
    }
    void statusCommandAndTheWayBack()
    {
        QFETCH(QString, by);
        GameState& g = state();
        g.nowchara = 3;
        g.ghp[3] = 140;
        g.gmhei[3] = 500;
        g.gitem[3] = 2;
        f->god2[3]->setPos(416, 416); // on no town
        f->map->show();
        g.timerflag[1] = 1; // god 1's timer paused by the click that opened the menu
        MenuForm& menu = menuform().get();
        menu.setbutton2();
        test::whenModal([&] { menu.Command4->click(); });
        menu.showModal();
        QVERIFY(!menuform().loaded());
        QCOMPARE(g.backwait, i16(1));
        QVERIFY(f->map->isHidden());
        QCOMPARE(f->status->hpbox->text(), QString("140"));
        for (int item = 1; item <= 5; ++item) {
            QCOMPARE(g.menulock[item], i16(1));
            QCOMPARE(f->sideItem(item)->picture().cacheKey(), f->sideFace(item, 3).cacheKey());
        }
        QCOMPARE(playedCues(), QStringList { "click" });

        // Back on the field, away from the towns: the god's field menu again.
        QString reopened;
        test::whenModal([&] {
            reopened = menuform().loaded() ? test::layoutOf(*menuform().peek()) : QStringLiteral("no menu");
            menuform().unload();
        });
        if (by == QLatin1String("frame")) {
            QTest::mouseClick(f->Frame3, Qt::LeftButton);
        } else if (by == QLatin1String("potion")) {
            const Sprite* icon = f->status->itempic[1];
            QVERIFY(icon->isVisibleTo(f));
            f->showModeless();
            QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {}, icon->mapTo(f, QPoint(16, 16)));
        } else {
            f->keyDown(13);
        }
        QCOMPARE(reopened, QStringLiteral("移動@10 状態@35 兵士補給@60 ﾒﾆｭｰの終了@110"));
        QCOMPARE(g.backwait, i16(0));
        QCOMPARE(g.timerflag[1], i16(1)); // still paused: only the menu's own commands resume the field
        QVERIFY(!f->mtimer[1]->enabled());
    }
};

QTEST_MAIN(StatusPanelTest)
#include "test_statuspanel.moc"
