// The battle window: opened over the field by a contact, fought from its command menu.
#pragma once

#include "battle/combat.h"
#include "platform/controls.h"
#include "platform/form.h"

#include <QImage>
#include <QPointer>

#include <array>
#include <initializer_list>

namespace tvr {

// The battle command menu: five commands, shown modally at the battle window's bottom-right corner before
// every turn. A press only hides it and names the command; the battle window runs the command.
class MenuForm2 : public Form {
    Q_OBJECT
public:
    enum class Command { None, Attack, GodAttack, Special, Item, Retreat };

    explicit MenuForm2(QWidget* parent = nullptr);
    void setpos();
    // The command of the last press, once; None when the menu went away without one.
    Command takeCommand();

    // Top to bottom, one for each command.
    AniButton* attackButton = nullptr;    // アタック (attack: troop against troop)
    AniButton* godAttackButton = nullptr; // 攻撃 (attack: the god's own blow)
    AniButton* specialButton = nullptr;   // 必殺技 (special move, once per battle)
    AniButton* itemButton = nullptr;      // アイテム (item: drink a potion)
    AniButton* retreatButton = nullptr;   // 退却 (retreat)

protected:
    QWidget* namedFocus() const override { return m_focus; }
    // No way out (Esc does nothing here), but 退却 ends the battle.
    bool leaves(const QWidget* w) const override { return w == retreatButton; }

private:
    void press(Command c, AniButton* button);
    Command m_command = Command::None;
    QPointer<AniButton> m_focus;
};

FormSlot<MenuForm2>& menuform2();

class BattleForm : public Form {
    Q_OBJECT
public:
    BattleForm();

    // Opens a battle of god `god` against demon unit `mons` (0..9) on cell `chip`, or against the stage's
    // boss; returns once the battle is decided (a result waits for Enter) or the god has retreated.
    void setchara(int god, int mons, int chip);
    void setchara2(int god, int chip);
    void setpos();

    // talkset1: a message in the message bar (talkword1 in Picture3); every caller writes it at (16, 16).
    int talkset1(const QString& words, int tleft, int ttop);
    // talkset2: the god's HP balloon (talkword, talkbox), its tail huki below the box's right end.
    int talkset2(const QString& words, int tleft, int ttop);
    // talkset3: the boss's HP balloon (talkword2, talkbox2), its tail huki2 below the box's left end.
    int talkset3(const QString& words, int tleft, int ttop);
    void allclear();
    void hpcheck();
    void hpcheck2();

    // The commands and the enemy's replies.
    void attack1();
    void gattack1();
    void special1();
    void useitem();
    void retreat();

    // Results: the rules write them (combat.h), the window shows them.
    void godwin();
    void godwin2();
    void godlost();
    int bresult() const { return m_bresult; }
    // The picture names of what the window shows: its background, and the cut-in frame as sheet#frame
    // ("\battle\elore2.bmp#1"; empty before the first frame). Watched by the animation tests.
    const QString& backgroundName() const { return m_backgroundName; }
    const QString& cutinName() const { return m_cutinName; }

    void formKeyDown(int keyCode) override;

    // ---- Controls, back to front
    Surface* Picture3 = nullptr; // message bar
    Label* talkword1 = nullptr;
    Surface* Picture2 = nullptr; // left strip
    Surface* Picture4 = nullptr; // top strip
    Surface* Picture5 = nullptr; // right strip
    Sprite* godc = nullptr;
    Sprite* dbossc = nullptr;
    std::array<Sprite*, 50> gheic {};
    std::array<Sprite*, 50> dheic {};
    Surface* visualpic = nullptr;
    RoundBox* talkbox = nullptr;
    Label* talkword = nullptr;
    Sprite* huki = nullptr;
    RoundBox* talkbox2 = nullptr;
    Label* talkword2 = nullptr;
    Sprite* huki2 = nullptr;
    std::array<Sprite*, 7> holder {}; // 1..6: elore .. gal
    Sprite* bal = nullptr;
    Sprite* bel = nullptr;
    Sprite* sat = nullptr;
    QImage workpic, srcpic, srcpic2;
    QImage background; // what the window's own surface shows

protected:
    void paintEvent(QPaintEvent* e) override;
    void formClicked() override { formKeyDown(13); }

private:
    void open(int god, bool boss);
    void dressGod(int god);
    void battleback(int kind);
    void setBackground(const QString& gameName);
    void runTurns();
    void showhei(std::array<Sprite*, 50>& icons, int soldiers);
    void hideAll(std::array<Sprite*, 50>& icons);
    void moveIcons(std::array<Sprite*, 50>& icons, double dx, double dy);
    void losthei1(int heimax);
    void losthei2(int heimax);
    void losthei(std::array<Sprite*, 50>& icons, std::array<i16, 50>& xs, std::array<i16, 50>& ys, int heimax,
                 int dx);
    void hpcheckFor(int hp);
    void maskblit(int x, int w, int h, const QImage& sheet, int sx);
    void cutinFrames(int x, int w, int h, const QImage& sheet, const QString& cue);
    void reel();
    void bossFlinches();
    void troopFlinches();
    void bossStrikes(int from, std::initializer_list<int> backWaits, int damage);
    void bossHit(int damage);
    bool troopBeaten(const combat::Exchange& e);
    void recount(std::array<Sprite*, 50>& icons, int soldiers);
    void replyAnimation(const combat::Exchange& e);
    void decide(combat::Decision d);
    void closeWindows();
    void restoreFaces();
    void enterAfterVictory();
    void enterAfterDefeat();
    void enterAfterBossVictory();

    int m_bresult = 0;
    QString m_backgroundName = QStringLiteral("battleform");
    QString m_sheetName, m_sheet2Name, m_cutinName;
    int m_gameoversAtResult = 0;
    std::array<i16, 50> gheix {}, gheiy {}, dheix {}, dheiy {};
};

FormSlot<BattleForm>& battleform();

// While a battle window exists the main window's map and side panel take no input.
bool battleWindowOpen();

} // namespace tvr
