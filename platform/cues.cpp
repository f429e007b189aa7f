#include "platform/cues.h"

#include "platform/program.h"

#include <QFileInfo>
#include <QHash>
#include <QSoundEffect>
#include <QUrl>

namespace tvr {

namespace {
bool g_silent = false;
QStringList g_played;
QSoundEffect* g_current = nullptr;

QHash<QString, QSoundEffect*>& effects()
{
    static QHash<QString, QSoundEffect*> h;
    return h;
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

void playCue(const QString& gameName)
{
    g_played.append(QFileInfo(QString(gameName).replace(QLatin1Char('\\'), QLatin1Char('/'))).completeBaseName());
    if (g_silent)
        return;
    const QString path = dataPath(gameName);
    QSoundEffect*& fx = effects()[path];
    if (!fx) {
        if (!QFileInfo::exists(path)) {
            reportDataError(path, QStringLiteral("sound file missing"));
            return;
        }
        fx = new QSoundEffect;
        fx->setSource(QUrl::fromLocalFile(path));
        fx->setVolume(0.8f);
    }
    if (fx->status() == QSoundEffect::Error) {
        reportDataError(path, QStringLiteral("sound file cannot be played"));
        return;
    }
    if (g_current && g_current != fx)
        g_current->stop();
    fx->stop();
    fx->play();
    g_current = fx;
}

} // namespace tvr
