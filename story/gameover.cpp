// The game-over screen: white text on black over the map view, the field stopped for good.
#include "fieldview/fieldview.h"
#include "platform/cues.h"
#include "story/eventpicture.h"
#include "story/sceneengine.h"
#include "story/scenekit.h"
#include "words/words.h"

namespace tvr {

void SceneEngine::gameover(int kind)
{
    talkset1(gameOverWords(kind), 20, 20);
    m_p.talkword->setColor(Qt::white);
    m_f.stoptimer();
    // The marks are cleared too: the pause does not nest, so a later resume (the about box, the slot menu's
    // cancel) would otherwise start the stopped units again on the hidden map, where they could open a
    // battle or a second game over behind this screen.
    clearPauseMarks();
    m_f.map->hide();
    playCue(QStringLiteral("\\sound\\lost2.wav"));
    loadBackdrop(m_f, QStringLiteral("\\map\\black.bmp"), Qt::black);
    m_f.ibentmap->show();
    // A game saved here would load straight back into this screen over the player's earlier save; load,
    // help, about and end stay as they are, and a load frees the save item again.
    lockSave(m_f);
}

} // namespace tvr
