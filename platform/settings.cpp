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
    QList<QPair<QString, QVariant>> before;
    for (const auto& p : pairs)
        before.append({ p.first, s.value(p.first) });
    for (const auto& p : pairs)
        s.setValue(p.first, p.second);
    s.endGroup();
    s.sync();
    if (s.status() == QSettings::NoError)
        return true;
    // Values the file refused stay in the store's memory for the rest of the run, and the next reader of
    // the section would be shown them; put back what the file still holds.
    s.beginGroup(section);
    for (const auto& b : before) {
        if (b.second.isValid())
            s.setValue(b.first, b.second);
        else
            s.remove(b.first);
    }
    s.endGroup();
    return false;
}

QString settingsFile(const QString& app)
{
    QSettings s(QSettings::IniFormat, QSettings::UserScope, app, app);
    return s.fileName();
}

} // namespace tvr
