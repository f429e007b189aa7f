// The per-user settings store: text values by application, section and key, with a default for a missing
// key. Kept as an INI file under the user's configuration folder (~/.config/<app>/<app>.ini).
#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace tvr {

QString getSetting(const QString& app, const QString& section, const QString& key, const QString& def);

// Writes all pairs of one section in one go and reports whether the store took them. The file is replaced
// as a whole, so a failed write leaves the section as it was.
bool saveSettings(const QString& app, const QString& section, const QList<QPair<QString, QString>>& pairs);

// Path of the store's file (tests point the store elsewhere with XDG_CONFIG_HOME).
QString settingsFile(const QString& app);

} // namespace tvr
