// The actions a scene step is made of, on the main window's event picture. The scenes' own files list their
// steps with these; the engine runs one step per call.
#pragma once

#include "words/words.h"

#include <QColor>
#include <QString>

#include <initializer_list>

namespace tvr {

struct EventPicture;
class FieldView;
class SceneEngine;
class Sprite;

// Thrown out of a wait when the scene was ended meanwhile (a load, or the program ending); the engine
// catches it, so the rest of the step never runs on the game that replaced the scene.
struct SceneLeft {};

enum class StepEnd {
    Waits,  // the step waits for Enter
    Last,   // the scene's last step: no wait
    NoStep, // the scene has no step of this number
};

// The scene sprites: the six gods by god index, then the three bosses.
enum Who { Elore = 1, Dish, Gaea, Iguna, Nal, Gal, Bald, Belz, Sata };

// Where a sprite stands and which way it looks.
struct Placing {
    Who who;
    int pose;
    int x;
    int y;
};

class SceneKit {
public:
    SceneKit(FieldView& f, SceneEngine& e, SceneId scene, int step);

    void clear();
    void showEventPicture();
    void backdropCastle();
    void backdropBlack();
    void inkWhite();
    void inkBlack();

    Sprite* sprite(Who w);
    void pose(Who w, int p);
    void place(Who w, int x, int y);
    void show(Who w);
    void hide(Who w);
    // pose and place each sprite of the list, leaving it hidden or shown as it was
    void arrange(std::initializer_list<Placing> cast);
    // Every scene's opening in the castle hall: ink black, the hall, the cast posed, placed and shown.
    void enterHall(std::initializer_list<Placing> cast);
    void move(Who w, int dx, int dy);
    void hideGods();
    void showGods();

    // Waits yield to the event loop; they throw SceneLeft when the scene has been ended meanwhile.
    void wait(int passes);
    void walk(Who w, int times, int dx, int dy, int passes);

    // This step's texts from the script.
    void narration(int x, int y);
    void narration(const QString& words, int x, int y);
    void balloon1(int x, int y, int tail);
    void balloon2(int x, int y, int tail);
    void profile(int god);

    void sound(const char* name); // "stage" for "\sound\stage.wav"
    void shakeOn();
    void shakeOff();

    // Sets the wait flag before the step's end (a cue that plays after it).
    void awaitEnter();
    // The hall left behind: clear, the gods hidden, black, the step's narration at (20, 20) in white.
    void narrationOnBlack();
    // The step before the last of a stage scene: "STAGE n" on black.
    void stageTitle(int stage);
    // The last step of a stage scene: the stage is built and the field goes live.
    StepEnd handOver(int stage);

private:
    QString words(TextSlot slot) const;
    FieldView& m_f;
    EventPicture& m_p;
    SceneEngine& m_e;
    SceneId m_scene;
    int m_step;
    quint32 m_generation;
};

// Shared with the game-over screen: a backdrop file loaded into the event picture (a missing file is
// reported by the loader and leaves a plain ground of the stand-in colour), and every pause mark cleared.
void loadBackdrop(FieldView& f, const QString& file, const QColor& standIn);
void clearPauseMarks();
// Locks the side menu's save item (the scenes and the game-over screen); the rebuild of a stage frees it.
void lockSave(FieldView& f);

StepEnd prologueStep(SceneKit& k, int step);
StepEnd stage2Step(SceneKit& k, int step);
StepEnd stage3Step(SceneKit& k, int step);
StepEnd endingStep(SceneKit& k, int step);

} // namespace tvr
