// The main window: the field screen, the event picture of the story scenes, the side panel and the
// message panel. It owns every control; the parts that hold the rules reach them through the field view
// (fieldview/), the event picture (story/) and the status panel's frames (commands/). It owns the parts too:
// movement, orders, scenes, side menu, status panel and the stage builder.
#pragma once

#include "commands/statuspanel.h"
#include "fieldview/fieldview.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/timer.h"
#include "story/eventpicture.h"

#include <functional>
#include <memory>
#include <vector>

namespace tvr {

class Movement;
class Orders;
class SceneEngine;
class SideMenu;
class Stage;

class MainForm : public Form, public FieldView, public EventPicture, public StatusFrames {
    Q_OBJECT
public:
    // The window's pictures: decoded while it is built (Now), or once the title screen is up or the window
    // is first asked for through mainform(), whichever comes first (AfterTitle, the game's start-up).
    enum class Pictures { Now, AfterTitle };
    explicit MainForm(Pictures when = Pictures::Now);
    ~MainForm() override;
    void loadPictures() override;

    // ---- Start-up and placement
    // The load handler: seeds the random source, centres both windows and shows the title screen modally;
    // returns once the player's choice has run, with the main window shown.
    void load();
    void setpos();

    // ---- Keys: Enter moves a scene on or leaves the status panel, the arrows scroll the map
    void keyDown(int keyCode);
    void formKeyDown(int keyCode) override { keyDown(keyCode); }

    // ---- The field view
    Form& form() const override { return const_cast<MainForm&>(*this); }
    void allclear() override;
    void setmap(int mapno) override;
    void setmap2(int mapno) override;
    void start() override;  // the current step of the prologue (a new game); its last step builds stage 1
    void ibent2() override; // the current step of the stage 2 introduction, after バルダース (Baldars) falls
    void ibent3() override; // the current step of the stage 3 introduction, after ベルゼビュート (Beelzebut)
    void ibent4() override; // the current step of the ending, after サタン (Satan)
    void gameover(int kind) override;
    int gameoverCount() const override { return m_gameoverCount; }
    void endForLoad() override;

    // ---- Texts on the event picture (the scene engine draws them); hukip picks the tail: 1 below the box's
    // left end, 2 below its right end, 3 beside its left side
    void talkset1(const QString& words, int tleft, int ttop);             // narration (talkword)
    void talkset2(const QString& words, int tleft, int ttop, int hukip);  // balloon 1 (talkword, talkbox)
    void talkset3(const QString& words, int tleft, int ttop, int hukip);  // balloon 2 (talkword2, talkbox2)

    // ---- Controls the parts never see, front to back as the window stacks them
    Surface* Picture4 = nullptr;   // right border strip
    Surface* Picture5 = nullptr;   // message panel, also the bottom strip
    Surface* Picture2 = nullptr;   // top border strip
    Surface* Picture1 = nullptr;   // left border strip
    Sprite* sideTitle = nullptr;   // the side panel's title picture

    // ---- Parts
    std::unique_ptr<Movement> movement;
    std::unique_ptr<Orders> orders;
    std::unique_ptr<SceneEngine> scenes;
    std::unique_ptr<SideMenu> sidemenu;
    std::unique_ptr<StatusPanel> status;
    std::unique_ptr<Stage> stage;

protected:
    void formClicked() override { keyDown(13); }
    // Closing the main window ends the game as END does, whatever is going on in it: only a save writes a
    // game, so nothing is lost.
    void closeRequested() override;

private:
    void buildControls();
    void loadPicturesOnceShown(QWidget& title);
    std::vector<std::function<void()>> m_pictureSteps;
    int m_gameoverCount = 0;
};

// The one main window of the run (created at start, or by a test).
MainForm& mainform();
MainForm* mainformIfLoaded();
void setMainform(MainForm* f);

} // namespace tvr
