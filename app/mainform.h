// The main window: the field screen, the event picture of the story scenes, the side panel and the
// message panel. Its rules live in parts that it owns (movement, orders, scenes, side menu, status panel);
// its controls are public because, as in the game, every subsystem reads and writes them directly.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/timer.h"

#include <QImage>
#include <QPixmap>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace tvr {

class Movement;
class Orders;
class SceneEngine;
class SideMenu;
class StatusPanel;

class MainForm : public Form {
    Q_OBJECT
public:
    // The window's pictures: decoded while it is built (Now), or once the title screen is up or the window
    // is first asked for through mainform(), whichever comes first (AfterTitle, the game's start-up).
    enum class Pictures { Now, AfterTitle };
    explicit MainForm(Pictures when = Pictures::Now);
    ~MainForm() override;
    void loadPictures();

    // ---- Start-up and placement
    // The load handler: seeds the random source, centres both windows and shows the title screen modally;
    // returns once the player's choice has run, with the main window shown.
    void load();
    void setpos();

    // ---- Keys and the message panel
    void keyDown(int keyCode);
    void formKeyDown(int keyCode) override { keyDown(keyCode); }
    int talkset4(const QString& words, int tleft, int ttop);
    void allclear();
    int visualset1(const QString& charaname);

    // ---- Stage building
    void setmap(int mapno);
    void setmap2(int mapno);
    int chipcopy(int countno, int chipkind);

    // ---- Cells and terrain (on the game state's mapchip)
    int getchipindex(int& cx, int& cy);
    void moveenabled(int cindex, int charaindex);
    void moveenabled2(int cindex, int charaindex);

    // ---- Pause and resume of the sixteen movement timers
    void stoptimer();
    void settimer();

    // ---- Story scenes and the game-over screen (the scene engine)
    void start();
    void ibent2();
    void ibent3();
    void ibent4();
    void gameover(int kind);
    // Game-over screens shown so far: a battle result still waiting when one comes must not act on Enter.
    int gameoverCount = 0;
    void talkset1(const QString& words, int tleft, int ttop);
    void talkset2(const QString& words, int tleft, int ttop, int hukip);
    void talkset3(const QString& words, int tleft, int ttop, int hukip);

    // ---- Side menu faces: item 1 save .. 5 end; face 1 normal, 2 lit, 3 locked
    Sprite* sideItem(int item) const;
    void setSideFace(int item, int face);
    const QPixmap& sideFace(int item, int face) const;

    // ---- Controls, front to back as the window stacks them
    Surface* ibentmap = nullptr;   // event picture of the scenes
    Surface* sidebox = nullptr;    // side panel
    Surface* Picture4 = nullptr;   // right border strip
    Surface* Picture5 = nullptr;   // message panel, also the bottom strip
    Surface* Picture2 = nullptr;   // top border strip
    Surface* Picture1 = nullptr;   // left border strip
    Surface* map = nullptr;        // the 960 x 960 field map
    Frame* Frame4 = nullptr;       // status panel: 所持金
    Frame* Frame3 = nullptr;       // status panel: アイテム
    Frame* Frame2 = nullptr;       // status panel: 兵士
    Frame* Frame1 = nullptr;       // status panel: ステータス
    Label* jobbox = nullptr;
    Label* namebox = nullptr;
    Sprite* charabox = nullptr;

    // Inside the side panel
    Surface* bigchara = nullptr;   // the portrait
    Label* stageLabel = nullptr;   // "STAGE"
    Label* stagebox = nullptr;     // the stage number
    Sprite* sideTitle = nullptr;   // title picture

    // Inside the message panel
    Label* talkword3 = nullptr;

    // On the map
    std::array<Sprite*, 10> mons {};
    Sprite* bal = nullptr;
    Sprite* bel = nullptr;
    Sprite* sat = nullptr;
    std::array<Sprite*, 7> god2 {}; // 1..6: elore2(0), dish2(0), gaea2(0), iguna2(0), nal2(0), gal2(0)
    Sprite* gcastle = nullptr;
    Sprite* dcastle = nullptr;
    std::array<Sprite*, 6> town {}; // 1..5
    // The stage's boss image on the map: bal, bel or sat by stage (nullptr outside 1..3).
    Sprite* boss() const;

    // On the event picture
    Label* talkword = nullptr;
    Label* talkword2 = nullptr;
    RoundBox* talkbox = nullptr;
    RoundBox* talkbox2 = nullptr;
    Sprite* huki = nullptr;
    Sprite* huki2 = nullptr;
    Sprite* huki3 = nullptr;
    std::array<Sprite*, 7> godSprite {};                 // 1..6: elore(0) .. gal(0)
    std::array<std::array<QPixmap, 5>, 7> godPose {};    // [god][1..4]: front, back, left, right
    Sprite* bald = nullptr;
    Sprite* belz = nullptr;
    Sprite* sata = nullptr;
    std::array<QPixmap, 3> baldPose {}; // 1 front, 2 side
    std::array<QPixmap, 2> belzPose {}; // 1 front
    std::array<QPixmap, 2> sataPose {}; // 1 front

    // Hidden working surfaces
    QImage srcpic;
    QImage workpic;

    // Movement timers: mtimer[1..6] for the gods, dtimer[0..9] for the demon units
    std::array<GameTimer*, 7> mtimer {};
    std::array<GameTimer*, 10> dtimer {};
    // The timer of pause mark k (1..16).
    GameTimer* markTimer(int k) const;

    // ---- Parts
    std::unique_ptr<Movement> movement;
    std::unique_ptr<Orders> orders;
    std::unique_ptr<SceneEngine> scenes;
    std::unique_ptr<SideMenu> sidemenu;
    std::unique_ptr<StatusPanel> status;

protected:
    void formClicked() override { keyDown(13); }

private:
    void buildControls();
    void loadPicturesOnceShown(QWidget& title);
    std::vector<std::function<void()>> m_pictureSteps;
    bool readStage(int mapno);
    std::array<std::array<QPixmap, 4>, 6> m_sideFaces {};
    std::array<Sprite*, 6> m_sideItems {};
};

// The one main window of the run (created at start, or by a test).
MainForm& mainform();
MainForm* mainformIfLoaded();
void setMainform(MainForm* f);

// Whether god k's map image stands exactly on one of the five towns.
bool ontown(int k);

} // namespace tvr
