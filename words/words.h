// Everything the story scenes, the game-over screen and the battle say, kept apart from the step flow and
// the fighting so the script can be read and revised in one place. Lines are stored one by one; the screen
// joins them with LF then CR.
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

// ---- The battle: the battle window's message bar and HP balloons, and the field's message panel

QString bossNameWords(int stage); // バルダース, ベルゼビュート, サタン for stages 1..3; empty for any other
// A contact: with a demon unit, or with the stage's boss (empty outside the three stages).
QString encounterWords(const QString& god);
QString bossEncounterWords(const QString& god, int stage);
QString damageDealtWords(const QString& enemy, int damage); // a blow on the boss's hit points
QString damageTakenWords(const QString& god, int damage);   // a blow on the god's hit points
QString potionWords(const QString& god);
QString victoryWords(const QString& god, int gold); // a demon unit beaten, the gold it paid
QString bossVictoryWords(const QString& god);
QString defeatWords(const QString& god);
QString retreatWords(const QString& god);
QString bossAppearsWords(int stage); // on the message panel, once no more victories are needed
// The HP balloon of a band of hit points, 0 (nearly gone) .. 6 (full); the boss speaks its own words in
// band 5. Empty outside 0..6.
QString hpBalloonWords(int band, bool boss);

// Lines joined the way the game's labels break them.
QString joinLines(const QStringList& lines);

} // namespace tvr
