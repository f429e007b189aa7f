// The sound device: plays the cues' WAV files. It lives in a module of its own (tvr_sound beside the
// program), loaded the first time a cue is prepared or played, so the game opens without the audio libraries.
#pragma once

#include <QString>

namespace tvr {

class SoundDevice {
public:
    virtual ~SoundDevice() = default;
    // Loads a file ahead of its first playing.
    virtual void load(const QString& path) = 0;
    // Plays a file, cutting the one still playing; false when the file cannot be played.
    virtual bool play(const QString& path) = 0;
};

} // namespace tvr

// The module's entry: the one device of the run.
extern "C" tvr::SoundDevice* tvr_sound_device();
