// The field screen as the game's parts see it: the map and the images on it, the event picture that takes the
// map's place in the scenes, the sixteen movement timers with their pause and resume, the message line, the
// side panel's portrait and menu faces, and the hand-overs that belong to the main window (building a stage,
// the scenes, the game-over screen). The main window implements it and owns every control; the parts reach it
// through fieldview() and never see the main window itself.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/timer.h"

#include <QImage>
#include <QPixmap>
#include <QString>

#include <array>

namespace tvr {

class FieldView {
public:
    virtual ~FieldView();

    // The main window itself: placement of the windows opened over it, its activation, the ending's shake.
    virtual Form& form() const = 0;

    // ---- The map view (its controls are made once by the main window and live as long as it does)
    Surface* map = nullptr;        // the 960 x 960 field map, scrolled under a 320 x 320 view
    Surface* ibentmap = nullptr;   // the event picture of the scenes, over the map view
    std::array<Sprite*, 10> mons {}; // the demon units 0..9
    Sprite* bal = nullptr;         // the bosses of stages 1, 2 and 3
    Sprite* bel = nullptr;
    Sprite* sat = nullptr;
    std::array<Sprite*, 7> god2 {}; // 1..6: the gods elore .. gal on the map
    Sprite* gcastle = nullptr;     // the gods' castle
    Sprite* dcastle = nullptr;     // the demons' castle
    std::array<Sprite*, 6> town {}; // 1..5
    // The stage's boss image on the map: bal, bel or sat by stage (nullptr outside 1..3).
    Sprite* boss() const;

    // ---- Movement timers: mtimer[1..6] for the gods, dtimer[0..9] for the demon units
    std::array<GameTimer*, 7> mtimer {};
    std::array<GameTimer*, 10> dtimer {};
    // The timer of pause mark k (1..16): 1..6 the gods', 7..16 the demon units' (unit + 7).
    GameTimer* markTimer(int k) const;
    // Pauses the field: every running timer is stopped and marked in timerflag.
    void stoptimer();
    // Resumes it: exactly the marked timers start again. The pair does not nest.
    void settimer();

    // ---- The message panel and the side panel
    Label* talkword3 = nullptr;    // the message line
    Surface* sidebox = nullptr;    // the side panel
    Label* stageLabel = nullptr;   // "STAGE"
    Label* stagebox = nullptr;     // the stage number
    Surface* bigchara = nullptr;   // the portrait, over the side panel
    // Writes the message line at (tleft, ttop) in the message panel.
    int talkset4(const QString& words, int tleft, int ttop);
    // Draws the portrait of god `charaname` (its picture key) over the side panel.
    int visualset1(const QString& charaname);
    // Hides the narration, both balloons, the message line and the portrait.
    virtual void allclear() = 0;
    // Side menu items 1 save, 2 load, 3 help, 4 about, 5 end; faces 1 normal, 2 lit, 3 locked.
    Sprite* sideItem(int item) const;
    void setSideFace(int item, int face);
    const QPixmap& sideFace(int item, int face) const;

    // ---- Hidden working surfaces: the tile sheet or a portrait's source, and the composed portrait
    QImage srcpic;
    QImage workpic;

    // ---- What the parts hand over to the main window
    // Builds stage mapno from its stage file and lets the field go live / rebuilds it after a load.
    virtual void setmap(int mapno) = 0;
    virtual void setmap2(int mapno) = 0;
    // The current step of the prologue (start), the stage 2 and stage 3 introductions and the ending
    // (ibent2..4).
    virtual void start() = 0;
    virtual void ibent2() = 0;
    virtual void ibent3() = 0;
    virtual void ibent4() = 0;
    // The game-over screen: 1 the gods' castle taken, 2 every god beaten.
    virtual void gameover(int kind) = 0;
    // Game-over screens shown so far: a battle result still waiting when one comes must not act on Enter.
    virtual int gameoverCount() const = 0;
    // A load ends whatever scene or game-over screen the event picture shows.
    virtual void endForLoad() = 0;
    // Puts on the pictures of the controls if they are still waiting for the title screen to be up.
    virtual void loadPictures() = 0;

protected:
    std::array<Sprite*, 6> m_sideItems {};
    std::array<std::array<QPixmap, 4>, 6> m_sideFaces {};
};

// The field of the run with its pictures on, and whether there is one. The main window registers itself while
// it lives.
FieldView& fieldview();
FieldView* fieldviewIfLoaded();
void setFieldview(FieldView* f);

// Whether god k's map image stands exactly on one of the five towns.
bool ontown(int k);

} // namespace tvr
