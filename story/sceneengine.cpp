#include "story/sceneengine.h"

#include "app/mainform.h"
#include "state/gamestate.h"

namespace tvr {

SceneEngine::SceneEngine(MainForm& f)
    : m_f(f)
{
}

void SceneEngine::connectControls()
{
}

// Until the prologue is told, a new game goes straight to the hand-over into stage 1.
void SceneEngine::start()
{
    GameState& g = state();
    g.ibentcount = 0;
    g.gcount = 6;
    m_f.setSideFace(1, 1);
    g.menulock[1] = 0;
    m_f.allclear();
    g.stageno = 1;
    m_f.setmap(1);
    g.mapscroll = 1;
}

void SceneEngine::ibent2() {}
void SceneEngine::ibent3() {}
void SceneEngine::ibent4() {}
void SceneEngine::gameover(int kind) { (void)kind; }
void SceneEngine::endForLoad() {}

void SceneEngine::talkset1(const QString& words, int tleft, int ttop)
{
    (void)words, (void)tleft, (void)ttop;
}

void SceneEngine::talkset2(const QString& words, int tleft, int ttop, int hukip)
{
    (void)words, (void)tleft, (void)ttop, (void)hukip;
}

void SceneEngine::talkset3(const QString& words, int tleft, int ttop, int hukip)
{
    (void)words, (void)tleft, (void)ttop, (void)hukip;
}

} // namespace tvr
