#include "platform/settings.h"

#include "platform/program.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    // Text editors may put a byte order mark in front; it is no part of the first line, and the store
    // writes none back.
    static const QByteArray bom("\xEF\xBB\xBF");
    QList<QByteArray> raws = (text.startsWith(bom) ? text.mid(bom.size()) : text).split('\n');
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
    bool toldUnreadable = false;
    QString untold; // what the player is to be told once the store is let go (never under the save's lock)
};

QHash<QString, Snapshot>& snapshots()
{
    static QHash<QString, Snapshot> s;
    return s;
}

StoreFaultHook g_faultHook;

// Where the store's text really lies: the file itself or, when that is a symbolic link, the file it names,
// which a save replaces while the link stays. A save's temporary file and the lock lie beside it.
QString realFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    const QString target = info.canonicalFilePath();
    return target.isEmpty() ? info.symLinkTarget() : target;
}

// A save killed half-way leaves the replacement file it was writing, "<name>.XXXXXX", beside the file it
// replaces. One older than a minute belongs to no save still running.
void sweepStaleTemporaries(const QString& path)
{
    const QFileInfo store(realFile(path));
    const QDir dir = store.dir();
    const QRegularExpression temporary(
        QStringLiteral("^%1\\.[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(store.fileName())));
    const QDateTime stale = QDateTime::currentDateTimeUtc().addSecs(-60);
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files | QDir::Hidden)) {
        if (temporary.match(f.fileName()).hasMatch() && f.lastModified().toUTC() < stale)
            QFile::remove(f.filePath());
    }
}

// Renames an unreadable store out of the way so that saving can go on, and says where it went: on stderr and,
// once for the file, to the player, whose saves it held.
void keepAside(const QString& path, int badLine, Snapshot& s)
{
    QString aside = path + QStringLiteral(".unreadable");
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = path + QStringLiteral(".unreadable-%1").arg(n);
    const bool kept = QFile::rename(path, aside);
    if (kept) {
        reportDataError(path, QStringLiteral("settings store cannot be read (line %1 is no section, key or "
                                             "comment); kept aside as %2").arg(badLine).arg(aside));
    } else {
        reportDataError(path, QStringLiteral("settings store cannot be read (line %1 is no section, key or "
                                             "comment) and cannot be kept aside").arg(badLine));
    }
    if (s.toldUnreadable)
        return;
    s.toldUnreadable = true;
    if (kept) {
        s.untold = QStringLiteral("セーブデータを読めなかったので（%1 行目が読めません）、別の名前で残しました。\n%2")
                       .arg(badLine).arg(aside);
    } else {
        s.untold = QStringLiteral("セーブデータを読めず（%1 行目が読めません）、別の名前にもできませんでした。"
                                  "このファイルがある間はセーブできません。\n%2").arg(badLine).arg(path);
    }
}

// The message box waits for the player, and the game runs on meanwhile: it comes only once the store's
// reading or saving is over, with no lock held.
void tellWhatWasKeptAside(const QString& path)
{
    Snapshot& s = snapshots()[path];
    if (s.untold.isEmpty())
        return;
    const QString text = std::exchange(s.untold, QString());
    tellPlayer(text);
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
        keepAside(path, badLine, s);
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
    const QString path = settingsFile(app);
    current(path);
    tellWhatWasKeptAside(path);
}

QString getSetting(const QString& app, const QString& section, const QString& key, const QString& def)
{
    const QString path = settingsFile(app);
    const ini::Document* doc = current(path);
    const QString value = doc ? doc->value(section, key).value_or(def) : def;
    tellWhatWasKeptAside(path);
    return value;
}

QHash<QString, QString> getSection(const QString& app, const QString& section)
{
    const QString path = settingsFile(app);
    const ini::Document* doc = current(path);
    const QHash<QString, QString> values = doc ? doc->section(section) : QHash<QString, QString>();
    tellWhatWasKeptAside(path);
    return values;
}

namespace {

// A step of writing the store that failed, and the system's reason (an errno).
struct Failure {
    StoreStep step;
    int error;
};

// What the fault hook makes of a step: a negative errno fails it; else how many of `size` bytes go on.
qint64 allowed(StoreStep step, qint64 offset = 0, qint64 size = 0)
{
    return g_faultHook ? std::min(g_faultHook(step, offset, size), size) : size;
}

// Puts `text` in place of the whole of `target`: into a new file beside it, synced to disk and read back,
// that replaces it only once every step before went well; then the folder is synced so that the
// replacement itself is on disk. On a failure before the replacement, `target` is untouched and the new
// file is gone.
std::optional<Failure> replaceWhole(const QString& target, const QByteArray& text)
{
    const QByteArray targetName = QFile::encodeName(target);
    struct stat old {};
    const bool existed = ::stat(targetName.constData(), &old) == 0;

    if (const qint64 e = allowed(StoreStep::Open); e < 0)
        return Failure { StoreStep::Open, int(-e) };
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray temporary;
    int fd = -1;
    for (int tries = 0; fd < 0 && tries < 100; ++tries) {
        temporary = targetName + '.';
        for (int i = 0; i < 6; ++i)
            temporary += kLetters[QRandomGenerator::global()->bounded(62)];
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return Failure { StoreStep::Open, errno };
    }
    if (fd < 0)
        return Failure { StoreStep::Open, EEXIST };
    auto fail = [&](StoreStep step, int error) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(temporary.constData());
        return Failure { step, error };
    };
    // The replacement keeps the file's mode: a store made read-only stays so. A file system that keeps no
    // modes refuses this, which is no reason to refuse the save.
    if (existed)
        (void)::fchmod(fd, old.st_mode & 07777);

    for (qint64 done = 0; done < text.size();) {
        const qint64 n = allowed(StoreStep::Write, done, text.size() - done);
        if (n < 0)
            return fail(StoreStep::Write, int(-n));
        const ssize_t wrote = ::write(fd, text.constData() + done, size_t(n));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote < 0)
            return fail(StoreStep::Write, errno);
        if (wrote == 0)
            return fail(StoreStep::Write, ENOSPC);
        done += wrote;
    }
    if (const qint64 e = allowed(StoreStep::Sync); e < 0)
        return fail(StoreStep::Sync, int(-e));
    if (::fsync(fd) != 0)
        return fail(StoreStep::Sync, errno);
    const int closing = fd;
    fd = -1;
    if (const qint64 e = allowed(StoreStep::Close); e < 0) {
        ::close(closing);
        return fail(StoreStep::Close, int(-e));
    }
    if (::close(closing) != 0)
        return fail(StoreStep::Close, errno);
    QFile back(QFile::decodeName(temporary));
    if (!back.open(QIODevice::ReadOnly) || back.readAll() != text)
        return fail(StoreStep::Write, EIO);
    back.close();

    if (const qint64 e = allowed(StoreStep::Rename); e < 0)
        return fail(StoreStep::Rename, int(-e));
    if (::rename(temporary.constData(), targetName.constData()) != 0)
        return fail(StoreStep::Rename, errno);

    const int folder = ::open(QFile::encodeName(QFileInfo(target).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    qint64 synced = allowed(StoreStep::SyncFolder);
    if (synced >= 0 && (folder < 0 || ::fsync(folder) != 0))
        synced = -errno;
    if (folder >= 0)
        ::close(folder);
    if (synced < 0)
        return Failure { StoreStep::SyncFolder, int(-synced) };
    return std::nullopt;
}

QString systemReason(int error)
{
    switch (error) {
    case ENOSPC: return QStringLiteral("ディスクの空きが足りません");
    case EDQUOT: return QStringLiteral("ディスクの使用量が上限に達しています");
    case EIO: return QStringLiteral("ディスクの読み書きに失敗しました");
    case EACCES:
    case EPERM: return QStringLiteral("書き込みが許可されていません");
    case EROFS: return QStringLiteral("書き込みのできないディスクです");
    default: return QString::fromLocal8Bit(std::strerror(error));
    }
}

// For the player: what went wrong, whether the saves before are still there, and the file.
QString failureText(const Failure& f, const QString& path)
{
    const QString reason = systemReason(f.error);
    QString what;
    switch (f.step) {
    case StoreStep::Open: what = QStringLiteral("セーブ用のファイルを作れませんでした"); break;
    case StoreStep::Write: what = QStringLiteral("セーブデータを書き込めませんでした"); break;
    case StoreStep::Sync:
    case StoreStep::Close: what = QStringLiteral("セーブデータをディスクに書き込めませんでした"); break;
    case StoreStep::Rename: what = QStringLiteral("セーブデータを置き換えられませんでした"); break;
    case StoreStep::SyncFolder:
        return QStringLiteral("セーブデータがディスクに残ったか確かめられませんでした（%1）。もう一度セーブしてください。\n%2")
            .arg(reason, path);
    }
    return QStringLiteral("%1（%2）。前のセーブデータはそのまま残っています。\n%3").arg(what, reason, path);
}

// How long a save waits for another copy of the game to finish its own. A lock whose copy was killed is
// seen at once by its process id; one killed while making the lock leaves it without, and that lock is
// taken after a second. A copy still running keeps its lock however long its save takes: the file lock it
// holds on the lock file stops its removal.
constexpr int kLockWaitMs = 3000;
constexpr int kStaleLockMs = 1000;

// Waits for the lock in short steps: QLockFile's own wait sleeps a tenth of a second at its first turn,
// far longer than another copy's save takes.
bool takeLock(QLockFile& lock)
{
    lock.setStaleLockTime(kStaleLockMs);
    const QDeadlineTimer deadline(kLockWaitMs);
    while (!lock.tryLock(0)) {
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired())
            return false;
        QThread::msleep(5);
    }
    return true;
}

} // namespace

namespace {

// The save itself: the lock is let go when it returns, whatever the outcome.
bool saveLocked(const QString& path, const QString& section, const QList<QPair<QString, QString>>& pairs,
                QString* why)
{
    auto refuse = [why](const QString& text) {
        if (why)
            *why = text;
        return false;
    };
    if (!QDir().mkpath(QFileInfo(path).path()))
        return refuse(QStringLiteral("セーブデータのフォルダーを作れませんでした。\n%1").arg(QFileInfo(path).path()));
    // Another copy of the game may save at the same time: each holds the lock from reading the file to
    // putting the new one in place, so that neither writes over the other's slot with what it read before.
    const QString target = realFile(path);
    QLockFile lock(target + QStringLiteral(".lock"));
    if (!takeLock(lock)) {
        if (lock.error() == QLockFile::LockFailedError)
            return refuse(QStringLiteral("同時に起動している別のゲームがセーブを終えません。"
                                         "前のセーブデータはそのまま残っています。"));
        return refuse(QStringLiteral("セーブデータのフォルダーに書き込めません。前のセーブデータはそのまま残っています。\n%1")
                          .arg(QFileInfo(target).path()));
    }
    const ini::Document* doc = current(path);
    if (!doc)
        return refuse(QStringLiteral("セーブデータのファイルを読めないので、上書きしませんでした。\n%1").arg(path));
    ini::Document changed = *doc;
    if (!changed.set(section, pairs))
        return refuse(QStringLiteral("セーブデータに書けない値がありました。前のセーブデータはそのまま残っています。"));
    const QByteArray text = changed.text();
    if (const auto failed = replaceWhole(target, text))
        return refuse(failureText(*failed, path));
    Snapshot& s = snapshots()[path];
    s.bytes = text;
    s.doc = std::move(changed);
    return true;
}

} // namespace

bool saveSettings(const QString& app, const QString& section, const QList<QPair<QString, QString>>& pairs,
                  QString* why)
{
    const QString path = settingsFile(app);
    const bool saved = saveLocked(path, section, pairs, why);
    tellWhatWasKeptAside(path);
    return saved;
}

void setStoreFaultHook(StoreFaultHook hook)
{
    g_faultHook = std::move(hook);
}

QString settingsFile(const QString& app)
{
    QSettings s(QSettings::IniFormat, QSettings::UserScope, app, app);
    return s.fileName();
}

} // namespace tvr
