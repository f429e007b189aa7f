// The status panel of the selected god, shown in place of the map, and the way back to the map.
#pragma once

#include <array>

namespace tvr {

class FieldView;
class Frame;
class Label;
class Sprite;

// The panel's controls that the main window makes (they lie under the map, which hides them until the panel
// is shown).
struct StatusFrames {
    Label* jobbox = nullptr;   // the god's title
    Label* namebox = nullptr;  // the god's name
    Sprite* charabox = nullptr; // the god's small picture
    Frame* Frame1 = nullptr;   // ステータス (status)
    Frame* Frame2 = nullptr;   // 兵士 (soldiers)
    Frame* Frame3 = nullptr;   // アイテム (items)
    Frame* Frame4 = nullptr;   // 所持金 (gold)
};

class StatusPanel {
public:
    StatusPanel(FieldView& f, StatusFrames& frames);
    ~StatusPanel();
    void connectControls();

    // Fills the panel for god charano (1..6) and hides the field map, which lies over the panel.
    void putstates(int charano);
    // Leaves the panel: the map comes back, the side menu is freed and the god's command menu opens again
    // (modally; returns when that menu closes).
    void backmap();

    // The value labels inside the frames, by their game names. In ステータス (status): hpbox / maxhpbox
    // "HP/MAXHP", strbox 攻撃力 (attack), defbox 防御力 (defence), intbox 神力 (divine power), speedbox 移動力
    // (movement), carrybox 統率力 (leadership). In 兵士 (soldiers): heibox / maxheibox 戦闘参加兵士/待機兵士
    // (fighting / reserve soldiers), hstrbox / hdefbox the troop's 攻撃力 / 防御力. In アイテム (items): the
    // potion icons itempic. In 所持金 (gold): moneybox.
    Label* hpbox = nullptr;
    Label* maxhpbox = nullptr;
    Label* strbox = nullptr;
    Label* defbox = nullptr;
    Label* intbox = nullptr;
    Label* speedbox = nullptr;
    Label* carrybox = nullptr;
    Label* heibox = nullptr;
    Label* maxheibox = nullptr;
    Label* hstrbox = nullptr;
    Label* hdefbox = nullptr;
    Label* moneybox = nullptr;
    std::array<Sprite*, 4> itempic {}; // the potion icons, left to right

private:
    void buildControls();
    FieldView& m_f;
    StatusFrames& m_s;
};

// The status panel of the running field (made with the main window).
StatusPanel& statuspanel();

} // namespace tvr
