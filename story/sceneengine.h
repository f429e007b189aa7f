// The story scenes on the event picture: the step engine, narration and balloons, the four scenes, the
// ending's window shake and the game-over screen.
#pragma once

#include "state/int16.h"
#include "story/words.h"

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

    void start();
    void ibent2();
    void ibent3();
    void ibent4();
    void gameover(int kind);
    // A load ends whatever the event picture shows, for good: the scene's wait and step return to 0, a
    // step caught in a walk or a wait does nothing more, the event picture is hidden, the shake stops.
    void endForLoad();

    void talkset1(const QString& words, int tleft, int ttop);
    void talkset2(const QString& words, int tleft, int ttop, int hukip);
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
