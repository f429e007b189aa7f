// The story scenes on the event picture: the step engine, narration and balloons, the four scenes, the
// ending's window shake and the game-over screen.
#pragma once

#include "state/int16.h"
#include "words/words.h"

#include <QString>

namespace tvr {

class GameTimer;
class Label;
struct EventPicture;
class FieldView;
class RoundBox;
class Sprite;

class SceneEngine {
public:
    SceneEngine(FieldView& f, EventPicture& picture);
    EventPicture& picture() { return m_p; }
    void connectControls();

    // The four scenes; each call runs the step of its scene that ibentcount names.
    // start: the prologue of a new game; its last step builds stage 1.
    void start();
    // ibent2: the stage 2 introduction, after the stage 1 boss バルダース is beaten; its last step builds stage 2.
    void ibent2();
    // ibent3: the stage 3 introduction, after the stage 2 boss ベルゼビュート falls; its last step builds stage 3.
    void ibent3();
    // ibent4: the ending, after the demon king サタン falls; its last step leaves the closing text for good.
    void ibent4();
    // The game-over screen on the event picture: kind 1 the castle was taken, 2 every god was beaten.
    void gameover(int kind);
    // A load ends whatever the event picture shows, for good: the scene's wait and step return to 0, a
    // step caught in a walk or a wait does nothing more, the event picture is hidden, the shake stops.
    void endForLoad();

    // talkset1: narration on the event picture (label talkword) at (tleft, ttop).
    void talkset1(const QString& words, int tleft, int ttop);
    // talkset2: balloon 1 (talkword, shared with narration, in talkbox); hukip: tail 1/2 huki, 3 huki3, else none.
    void talkset2(const QString& words, int tleft, int ttop, int hukip);
    // talkset3: balloon 2 (talkword2 in talkbox2); hukip: tail 1/2 huki2, 3 huki3, else none.
    void talkset3(const QString& words, int tleft, int ttop, int hukip);

    // The ending's window shake: 100 ms ticks, each moving the main window 16 twips by the phase.
    GameTimer* wavetimer = nullptr;
    i16 wavecount = 0;
    void wavetick();

    // Counts the loads that ended a scene; a step that wakes from a wait under another count stops there.
    quint32 generation() const { return m_generation; }
    // Whether a step is running right now (inside its walks and waits).
    bool stepRunning() const { return m_depth > 0; }

private:
    void play(SceneId scene);
    void setUp(SceneId scene);
    void balloon(Label* word, RoundBox* box, Sprite* tail, const QString& words, int tleft,
                 int ttop, int hukip);
    void drawTails();

    FieldView& m_f;
    EventPicture& m_p;
    quint32 m_generation = 0;
    int m_depth = 0;
};

} // namespace tvr
