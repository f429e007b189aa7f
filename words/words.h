// Everything the story scenes and the game-over screen say, kept apart from the step flow so the script can
// be read and revised in one place. Lines are stored one by one; the screen joins them with LF then CR.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace tvr {

enum class SceneId { Prologue = 1, Stage2 = 2, Stage3 = 3, Ending = 4 };

// Where a text goes: narration on the event picture, or the first or second balloon.
enum class TextSlot { Narration = 0, Balloon1 = 1, Balloon2 = 2 };

struct SceneText {
    int step;
    TextSlot slot;
    const char* speaker; // picture name of the speaking sprite ("dish", "bald"...); nullptr for narration
    QStringList lines;
};

// All texts of a scene, in step order.
const std::vector<SceneText>& sceneTexts(SceneId scene);
// The text of one step and slot, lines joined by LF CR; empty when the step says nothing there.
QString sceneWords(SceneId scene, int step, TextSlot slot);
// A god's profile for the message panel (name and title, blank, two lines), god 1..6.
QString profileWords(int god);
QStringList profileLines(int god);

QString stageTitleWords(int stage);  // "STAGE 1"
QString closingWords();              // the ending's last screen
QString gameOverWords(int overmode); // 1 castle taken, 2 all gods lost

// Lines joined the way the game's labels break them.
QString joinLines(const QStringList& lines);

} // namespace tvr
