// Sound cues: WAV files of the sound folder, played asynchronously and never waited for.
#pragma once

#include <QString>
#include <QStringList>

namespace tvr {

// Plays a cue by its game name ("\sound\ok.wav"); a new cue cuts the one still playing. A missing or
// unreadable file is reported once and the game goes on without that sound.
void playCue(const QString& gameName);

// Starts the sound device and loads a cue ahead of its first playing, so that it sounds at once then.
void prepareCue(const QString& gameName);

// Cue names asked for so far, without the folder and extension ("ok", "click"); tests read and clear it.
QStringList& playedCues();
// No audio output (tests, machines without sound): cues are only recorded.
void setCuesSilent(bool silent);

} // namespace tvr
