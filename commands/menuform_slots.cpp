// The command window as the slot menu: its layout and the save and load of slots 0..3.
#include "commands/menuform.h"

#include "fieldview/fieldview.h"
#include "platform/cues.h"
#include "platform/program.h"
#include "save/slots.h"
#include "state/gamestate.h"

namespace tvr {

namespace {

// Said in place of "セーブしました" (saved) when the store would not take the slot.
const QString kSaveFailed = QStringLiteral("セーブできませんでした");

std::function<void()> g_titleScreen;

} // namespace

void setTitleScreen(std::function<void()> show)
{
    g_titleScreen = std::move(show);
}

void MenuForm::setbutton4()
{
    GameState& g = state();
    if (g.datamode == QLatin1String("load")) {
        for (int k = 0; k <= 3; ++k)
            g.savemode[k] = readSlotSavemode(k);
        for (int k = 0; k <= 3; ++k)
            databutton[std::size_t(k)]->setEnabled(g.savemode[k] != 0);
    }
    static const int tops[5] = { 10, 35, 60, 85, 110 };
    for (int i = 0; i < 5; ++i)
        databutton[std::size_t(i)]->setTopPx(tops[i]);
    Command7->hide();
}

void MenuForm::savedata0() { writeSlot(0); }
void MenuForm::savedata1() { writeSlot(1); }
void MenuForm::savedata2() { writeSlot(2); }
void MenuForm::savedata3() { writeSlot(3); }
void MenuForm::loaddata0() { readSlot(0); }
void MenuForm::loaddata1() { readSlot(1); }
void MenuForm::loaddata2() { readSlot(2); }
void MenuForm::loaddata3() { readSlot(3); }

void MenuForm::databuttonClick(int index)
{
    GameState& g = state();
    FieldView& f = fieldview();
    if (index == 4) {
        playCue(QStringLiteral("\\sound\\cancel.wav"));
        if (g.titleload == 1) {
            g.titleload = 0;
            menuform().unload();
            // Runs nested: everything chosen on the title screen happens before this press returns.
            if (g_titleScreen)
                g_titleScreen();
            return;
        }
        f.talkset4(QString(), 16, 16);
        f.settimer();
        menuform().unload();
        return;
    }
    if (index < 0 || index > 3)
        return;
    const int slot = index;
    g.titleload = 0;
    playCue(QStringLiteral("\\sound\\ok.wav"));
    if (g.datamode == QLatin1String("save")) {
        const i16 before = g.savemode[slot];
        g.savemode[slot] = 1;
        // The writers are one operation for four slots; it is called directly for its result.
        QString why;
        if (writeSlot(slot, &why)) {
            f.talkset4(QStringLiteral("セーブしました"), 16, 16);
        } else {
            g.savemode[slot] = before;
            f.talkset4(kSaveFailed, 16, 16);
            // The message line has no room for the reason: the player reads it in a box of its own.
            tellPlayer(kSaveFailed + QStringLiteral("。\n") + why);
        }
        return;
    }
    if (g.datamode == QLatin1String("load")) {
        switch (slot) {
        case 0: loaddata0(); break;
        case 1: loaddata1(); break;
        case 2: loaddata2(); break;
        default: loaddata3(); break;
        }
        for (int k = 1; k <= 6; ++k)
            g.gspeed[k] = gbasewait[std::size_t(k)];
        menuform().unload();
        f.setmap2(g.stageno);
        flagsForGodsBetweenCorners(f);
    }
}

} // namespace tvr
