// The sound module: the device over the platform's sound effects.
#include "platform/sounddevice.h"

#include <QHash>
#include <QSoundEffect>
#include <QUrl>

namespace {

class EffectDevice : public tvr::SoundDevice {
public:
    void load(const QString& path) override { effect(path); }

    bool play(const QString& path) override
    {
        QSoundEffect* fx = effect(path);
        if (fx->status() == QSoundEffect::Error)
            return false;
        // A different cue still sounding is cut off here, so one effect plays at a time.
        if (m_current && m_current != fx)
            m_current->stop();
        // Stopping first makes a cue that is asked for again while it sounds start over.
        fx->stop();
        fx->play();
        m_current = fx;
        return true;
    }

private:
    QSoundEffect* effect(const QString& path)
    {
        // Looking up a new path inserts a null pointer; the reference lets the assignment below
        // fill that same entry, so later calls reuse the effect.
        QSoundEffect*& fx = m_effects[path];
        if (!fx) {
            fx = new QSoundEffect;
            fx->setSource(QUrl::fromLocalFile(path));
            fx->setVolume(0.8f);
        }
        return fx;
    }

    QHash<QString, QSoundEffect*> m_effects;
    QSoundEffect* m_current = nullptr;
};

} // namespace

extern "C" Q_DECL_EXPORT tvr::SoundDevice* tvr_sound_device()
{
    static EffectDevice device;
    return &device;
}
