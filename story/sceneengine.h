// The story scenes on the event picture: the step engine, narration and balloons, the four scenes, the
// ending's window shake and the game-over screen.
#pragma once

#include <QString>

namespace tvr {

class MainForm;

class SceneEngine {
public:
    explicit SceneEngine(MainForm& f);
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

private:
    MainForm& m_f;
};

} // namespace tvr
