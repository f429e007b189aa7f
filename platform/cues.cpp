/*
 * Records the cues asked for and plays them through a device taken from a library beside the
 * program. Preparing and playing share that device and the set of paths already handed to it, and
 * a path in the set skips the file check. In silent mode neither touches the device.
 */
#include "platform/cues.h"

#include "platform/program.h"
#include "platform/sounddevice.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QSet>

namespace tvr {

namespace {
bool g_silent = false;
QStringList g_played;

// The sound module, loaded on first use; nothing (reported once) when it cannot be loaded.
SoundDevice* device()
{
    // The initializer runs once, so a failed load leaves a null device for the rest of the run and
    // is not tried again.
    static SoundDevice* d = []() -> SoundDevice* {
        QLibrary module(QCoreApplication::applicationDirPath() + QStringLiteral("/tvr_sound"));
        using Open = SoundDevice* (*)();
        const auto open = reinterpret_cast<Open>(module.resolve("tvr_sound_device"));
        if (!open) {
            reportDataError(module.fileName(), QStringLiteral("sound module cannot be loaded (%1)").arg(module.errorString()));
            return nullptr;
        }
        return open();
    }();
    return d;
}

// Files handed to the device so far.
QSet<QString>& loaded()
{
    static QSet<QString> s;
    return s;
}
}

QStringList& playedCues()
{
    return g_played;
}

void setCuesSilent(bool silent)
{
    g_silent = silent;
}

void prepareCue(const QString& gameName)
{
    if (g_silent)
        return;
    const QString path = dataPath(gameName);
    // A missing file is left for its playing to report.
    if (loaded().contains(path) || !QFileInfo::exists(path))
        return;
    if (SoundDevice* d = device()) {
        d->load(path);
        loaded().insert(path);
    }
}

void playCue(const QString& gameName)
{
    // Recorded before the silent test, so silent runs still list it. Backslashes become slashes
    // for QFileInfo to split on: "\sound\ok.wav" gives "ok".
    g_played.append(QFileInfo(QString(gameName).replace(QLatin1Char('\\'), QLatin1Char('/'))).completeBaseName());
    if (g_silent)
        return;
    const QString path = dataPath(gameName);
    if (!loaded().contains(path) && !QFileInfo::exists(path)) {
        reportDataError(path, QStringLiteral("sound file missing"));
        return;
    }
    SoundDevice* d = device();
    if (!d)
        return;
    loaded().insert(path);
    if (!d->play(path))
        reportDataError(path, QStringLiteral("sound file cannot be played"));
}

} // namespace tvr
