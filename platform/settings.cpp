#include "platform/settings.h"

#include <QSettings>

namespace tvr {

QString getSetting(const QString& app, const QString& section, const QString& key, const QString& def)
{
    QSettings s(QSettings::IniFormat, QSettings::UserScope, app, app);
    s.beginGroup(section);
    const QVariant v = s.value(key);
    if (!v.isValid())
        return def;
    return v.toString();
}

bool saveSettings(const QString& app, const QString& section, const QList<QPair<QString, QString>>& pairs)
{
    QSettings s(QSettings::IniFormat, QSettings::UserScope, app, app);
    if (s.status() != QSettings::NoError || !s.isWritable())
        return false;
    s.beginGroup(section);
    for (const auto& p : pairs)
        s.setValue(p.first, p.second);
    s.endGroup();
    s.sync();
    return s.status() == QSettings::NoError;
}

QString settingsFile(const QString& app)
{
    QSettings s(QSettings::IniFormat, QSettings::UserScope, app, app);
    return s.fileName();
}

} // namespace tvr
