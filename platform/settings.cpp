#include "platform/settings.h"

#include "platform/program.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>

namespace tvr {

namespace ini {

namespace {

QString decoded(const QByteArray& b)
{
    return QString::fromUtf8(b).trimmed();
}

// A value the store's writer put in quotes reads without them.
QString unquoted(const QString& v)
{
    if (v.size() < 2 || !v.startsWith(QLatin1Char('"')) || !v.endsWith(QLatin1Char('"')))
        return v;
    QString out;
    const QString inner = v.mid(1, v.size() - 2);
    for (qsizetype i = 0; i < inner.size(); ++i) {
        if (inner[i] == QLatin1Char('\\') && i + 1 < inner.size())
            ++i;
        out += inner[i];
    }
    return out;
}

// Section and key names are the game's own: letters, digits and underscores.
bool writableName(const QString& s)
{
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9_]+$"));
    return name.match(s).hasMatch();
}

// A value goes on its line as it is, so it must read back as the same text here and for any INI reader:
// printable ASCII without quotes, escapes, comment or list marks, and no blank at either end.
bool writableValue(const QString& v)
{
    for (const QChar c : v) {
        const ushort u = c.unicode();
        if (u < 0x20 || u > 0x7e || u == '"' || u == '\\' || u == ';' || u == ',' || u == '#')
            return false;
    }
    return v == v.trimmed();
}

} // namespace

std::optional<Document> Document::parse(const QByteArray& text, int* badLine)
{
    Document d;
    QList<QByteArray> raws = text.split('\n');
    if (!raws.isEmpty() && raws.last().isEmpty())
        raws.removeLast(); // the break that ends the last line
    QString section;
    int number = 0;
    for (const QByteArray& raw : raws) {
        ++number;
        const QByteArray t = raw.trimmed();
        Line line { raw, section, QString() };
        if (t.isEmpty() || t.startsWith(';') || t.startsWith('#')) {
            // blank or comment
        } else if (t.startsWith('[')) {
            if (!t.endsWith(']') || t.size() < 3) {
                if (badLine)
                    *badLine = number;
                return std::nullopt;
            }
            section = decoded(t.mid(1, t.size() - 2));
            line.section = section;
            line.header = true;
        } else {
            const qsizetype eq = t.indexOf('=');
            const QString key = eq > 0 ? decoded(t.left(eq)) : QString();
            if (key.isEmpty()) {
                if (badLine)
                    *badLine = number;
                return std::nullopt;
            }
            line.key = key;
        }
        d.m_lines.append(line);
    }
    return d;
}

namespace {
QString valueOf(const QByteArray& raw)
{
    const QByteArray t = raw.trimmed();
    return unquoted(decoded(t.mid(t.indexOf('=') + 1)));
}
}

std::optional<QString> Document::value(const QString& section, const QString& key) const
{
    for (qsizetype i = m_lines.size() - 1; i >= 0; --i) {
        const Line& l = m_lines[i];
        if (l.key == key && l.section == section)
            return valueOf(l.raw);
    }
    return std::nullopt;
}

QHash<QString, QString> Document::section(const QString& name) const
{
    QHash<QString, QString> out;
    for (const Line& l : m_lines) {
        if (!l.key.isEmpty() && l.section == name)
            out.insert(l.key, valueOf(l.raw)); // the last line of a key counts
    }
    return out;
}

QHash<QString, QHash<QString, QString>> Document::values() const
{
    QHash<QString, QHash<QString, QString>> out;
    for (const Line& l : m_lines) {
        if (!l.key.isEmpty())
            out[l.section].insert(l.key, valueOf(l.raw));
    }
    return out;
}

bool Document::set(const QString& section, const QList<QPair<QString, QString>>& pairs)
{
    if (!writableName(section))
        return false;
    for (const auto& p : pairs) {
        if (!writableName(p.first) || !writableValue(p.second))
            return false;
    }
    QHash<QString, qsizetype> at; // each key's own line, the last one where it stands twice
    qsizetype last = -1;          // the last header or key line of the section
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const Line& l = m_lines[i];
        if (l.section != section || (!l.header && l.key.isEmpty()))
            continue;
        last = i;
        if (!l.key.isEmpty())
            at.insert(l.key, i);
    }
    QList<Line> added; // keys new to the section, in the order given
    QHash<QString, qsizetype> addedAt;
    for (const auto& p : pairs) {
        const QByteArray raw = p.first.toUtf8() + '=' + p.second.toUtf8();
        if (const auto it = at.constFind(p.first); it != at.cend())
            m_lines[*it].raw = raw;
        else if (const auto a = addedAt.constFind(p.first); a != addedAt.cend())
            added[*a].raw = raw;
        else {
            addedAt.insert(p.first, added.size());
            added.append(Line { raw, section, p.first });
        }
    }
    if (added.isEmpty())
        return true;
    if (last < 0) {
        if (!m_lines.isEmpty() && !m_lines.last().raw.trimmed().isEmpty())
            m_lines.append(Line { QByteArray(), m_lines.last().section, QString() });
        m_lines.append(Line { '[' + section.toUtf8() + ']', section, QString(), true });
        last = m_lines.size() - 1;
    }
    for (qsizetype i = 0; i < added.size(); ++i)
        m_lines.insert(last + 1 + i, added[i]);
    return true;
}

QByteArray Document::text() const
{
    QByteArray out;
    for (const Line& l : m_lines)
        out += l.raw + '\n';
    return out;
}

} // namespace ini

namespace {

// What the store last read from one file: the bytes and their lines. Nothing when the file is there but
// cannot be read; then reads give their defaults and saves are refused.
struct Snapshot {
    QByteArray bytes;
    std::optional<ini::Document> doc;
    bool swept = false;
};

QHash<QString, Snapshot>& snapshots()
{
    static QHash<QString, Snapshot> s;
    return s;
}

// A save killed half-way leaves the replacement file it was writing, "<app>.ini.XXXXXX", beside the store.
// One older than a minute belongs to no save still running.
void sweepStaleTemporaries(const QString& path)
{
    const QFileInfo store(path);
    const QDir dir = store.dir();
    const QRegularExpression temporary(
        QStringLiteral("^%1\\.[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(store.fileName())));
    const QDateTime stale = QDateTime::currentDateTimeUtc().addSecs(-60);
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files | QDir::Hidden)) {
        if (temporary.match(f.fileName()).hasMatch() && f.lastModified().toUTC() < stale)
            QFile::remove(f.filePath());
    }
}

// Renames an unreadable store out of the way so that saving can go on, and says where it went.
void keepAside(const QString& path, int badLine)
{
    QString aside = path + QStringLiteral(".unreadable");
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path + QStringLiteral(".unreadable-%1").arg(n);
    if (QFile::rename(path, aside)) {
        reportDataError(path, QStringLiteral("settings store cannot be read (line %1 is no section, key or "
                                             "comment); kept aside as %2").arg(badLine).arg(aside));
    } else {
        reportDataError(path, QStringLiteral("settings store cannot be read (line %1 is no section, key or "
                                             "comment) and cannot be kept aside").arg(badLine));
    }
}

// The store's lines as the file holds them now.
const ini::Document* current(const QString& path)
{
    Snapshot& s = snapshots()[path];
    if (!s.swept) {
        sweepStaleTemporaries(path);
        s.swept = true;
    }
    QByteArray bytes;
    QFile f(path);
    if (f.exists()) {
        if (!f.open(QIODevice::ReadOnly)) {
            reportDataError(path, QStringLiteral("settings store cannot be opened (%1)").arg(f.errorString()));
            s.doc.reset();
            return nullptr;
        }
        bytes = f.readAll();
        f.close();
    }
    if (s.doc && bytes == s.bytes)
        return &*s.doc;
    int badLine = 0;
    s.doc = ini::Document::parse(bytes, &badLine);
    if (!s.doc) {
        keepAside(path, badLine);
        if (QFileInfo::exists(path))
            return nullptr; // still in the way: never write over it
        bytes.clear();
        s.doc = ini::Document::parse(bytes);
    }
    s.bytes = bytes;
    return &*s.doc;
}

} // namespace

void openSettings(const QString& app)
{
    current(settingsFile(app));
}

QString getSetting(const QString& app, const QString& section, const QString& key, const QString& def)
{
    const ini::Document* doc = current(settingsFile(app));
    if (!doc)
        return def;
    return doc->value(section, key).value_or(def);
}

QHash<QString, QString> getSection(const QString& app, const QString& section)
{
    const ini::Document* doc = current(settingsFile(app));
    return doc ? doc->section(section) : QHash<QString, QString>();
}

bool saveSettings(const QString& app, const QString& section, const QList<QPair<QString, QString>>& pairs)
{
    const QString path = settingsFile(app);
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    const ini::Document* doc = current(path);
    if (!doc)
        return false;
    ini::Document changed = *doc;
    if (!changed.set(section, pairs))
        return false;
    const QByteArray text = changed.text();
    // The new text goes into a file of its own that replaces the store only once it is whole on disk.
    QSaveFile out(path);
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit())
        return false;
    // Yes only when the file holds now exactly what was written.
    QFile back(path);
    if (!back.open(QIODevice::ReadOnly) || back.readAll() != text)
        return false;
    Snapshot& s = snapshots()[path];
    s.bytes = text;
    s.doc = std::move(changed);
    return true;
}

QString settingsFile(const QString& app)
{
    QSettings s(QSettings::IniFormat, QSettings::UserScope, app, app);
    return s.fileName();
}

} // namespace tvr
