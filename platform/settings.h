// The per-user settings store: text values by application, section and key, with a default for a missing
// key. Kept as an INI file under the user's configuration folder (~/.config/<app>/<app>.ini).
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <optional>

namespace tvr {

// Looks the store over at the start of a run: removes what saves killed half-way left beside it, and sets
// aside (and reports) a file that cannot be read. Reading or saving does the same if nothing did before.
void openSettings(const QString& app);

QString getSetting(const QString& app, const QString& section, const QString& key, const QString& def);
// Every key of one section as the store holds it now, from one reading of the file.
QHash<QString, QString> getSection(const QString& app, const QString& section);

// Writes all pairs of one section in one go and reports whether the store took them. The file is replaced
// as a whole and read back before this says yes; when it says no, the file is byte for byte as it was (the
// one exception: the folder's own sync failing after the new file is in place) and *why, if given, says in
// words for the player what went wrong. Copies of the game saving at once take turns: one that waits more
// than a few seconds for the other gives up and changes nothing.
bool saveSettings(const QString& app, const QString& section, const QList<QPair<QString, QString>>& pairs,
                  QString* why = nullptr);

// The steps of writing the store's file, in their order, so that tests can make one fail as the system would
// or take long, the way a full or slow disk does.
enum class StoreStep { Open, Write, Sync, Close, Rename, SyncFolder };
// Asked before each step: a negative value fails it with that errno (-ENOSPC...); for a write of `size`
// bytes at `offset`, a value below `size` writes only that many bytes (a short write). Never set by the game.
using StoreFaultHook = std::function<qint64(StoreStep step, qint64 offset, qint64 size)>;
void setStoreFaultHook(StoreFaultHook hook);

// Path of the store's file (tests point the store elsewhere with XDG_CONFIG_HOME).
QString settingsFile(const QString& app);

// The store's text on its own, for the store and for checking it without a file.
namespace ini {

// One INI text as its lines: kept as they are, so a write changes only the lines of the keys it writes.
class Document {
public:
    // Nothing when a line is neither blank, a comment, a [section] nor a key=value; *badLine is its number.
    static std::optional<Document> parse(const QByteArray& text, int* badLine = nullptr);
    std::optional<QString> value(const QString& section, const QString& key) const;
    QHash<QString, QString> section(const QString& name) const;
    // Every value of every section.
    QHash<QString, QHash<QString, QString>> values() const;
    // False, changing nothing, when a name or value cannot be written as one line of the text.
    bool set(const QString& section, const QList<QPair<QString, QString>>& pairs);
    QByteArray text() const;

private:
    struct Line {
        QByteArray raw;
        QString section; // the section the line stands in
        QString key;     // empty: not a key=value line
        bool header = false;
    };
    QList<Line> m_lines;
};

} // namespace ini

} // namespace tvr
