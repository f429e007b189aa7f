// The settings store under what real machines do to it: a write that fails part-way or on a full disk, a
// sync, close or rename that fails, two copies of the game saving at once, a copy killed while it saves or
// while it holds the lock, a store behind a symbolic link or made read-only, a byte order mark in front.
// A failed save leaves the file byte for byte as it was and nothing of its own beside it, and says why.
#include "platform/program.h"
#include "platform/settings.h"
#include "save/saverecord.h"
#include "tests/support/testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace tvr;

namespace {

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The game's whole record for a slot, with gold to tell one save from another.
SaveRecord recordWithGold(int slot, int gold)
{
    GameState g;
    FieldUnits u;
    g.savemode[slot] = 1;
    g.ggold = i16(gold);
    return buildSaveRecord(slot, g, u);
}

QString valueIn(const QByteArray& text, const QString& section, const QString& key)
{
    const auto doc = ini::Document::parse(text);
    return doc ? doc->value(section, key).value_or(QStringLiteral("(none)")) : QStringLiteral("(unreadable)");
}

QString saverPath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/store_saver");
}

// A small store of four saved slots, slot k holding gold `gold[k]`.
QByteArray fourSmallSlots(const QList<int>& gold)
{
    QByteArray text;
    for (int k = 0; k < 4; ++k)
        text += QStringLiteral("[user%1]\nsavemode=1\nggold=%2\n\n").arg(k).arg(gold[k]).toUtf8();
    return text;
}

} // namespace

class StoreTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::Environment> env;
    std::unique_ptr<QTemporaryDir> config;

    void pointStoreAt(const QString& dir) { QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir); }
    QString path() const { return settingsFile(kSaveApp); }
    QString folder() const { return QFileInfo(path()).path(); }
    QStringList filesIn(const QString& dir) const
    {
        QStringList names = QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System);
        names.sort();
        return names;
    }
    // The game's four slots as a run of saves leaves them: about 7.7 KB.
    QByteArray saveFourSlots()
    {
        for (int k = 0; k < 4; ++k) {
            if (!saveSettings(kSaveApp, slotSection(k), recordWithGold(k, 100 + k)))
                return QByteArray();
        }
        return contents(path());
    }

private slots:
    void initTestCase() { env = std::make_unique<test::Environment>(); }
    void init()
    {
        config = std::make_unique<QTemporaryDir>();
        pointStoreAt(config->path());
        setStoreFaultHook(nullptr);
    }
    void cleanup() { setStoreFaultHook(nullptr); }

    // Whatever step of the writing fails, the save says so with a reason naming the file, and tvr.ini is
    // as it was. The file size limit fails the real writes at that byte; the fault hook fails the other
    // steps as the system does. Only a folder sync failing after the new file is in place leaves the new
    // file, and the save is still reported as failed: it may not be on the disk.
    void failedSaveLeavesTheStore_data()
    {
        QTest::addColumn<qint64>("sizeLimit");
        QTest::addColumn<int>("step");
        QTest::addColumn<qint64>("at");
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("replaced");
        QTest::addColumn<QString>("reason");
        const int write = int(StoreStep::Write);
        const QString full = QStringLiteral("ディスクの空きが足りません");
        const QString io = QStringLiteral("ディスクの読み書きに失敗しました");
        QTest::newRow("file size limit at 1000 bytes") << qint64(1000) << -1 << qint64(0) << 0 << false << QString();
        QTest::newRow("file size limit at 4000 bytes") << qint64(4000) << -1 << qint64(0) << 0 << false << QString();
        QTest::newRow("file size limit at 7000 bytes") << qint64(7000) << -1 << qint64(0) << 0 << false << QString();
        QTest::newRow("write fails at byte 0") << qint64(-1) << write << qint64(0) << ENOSPC << false << full;
        QTest::newRow("write cut short at 1000, then fails") << qint64(-1) << write << qint64(1000) << EIO << false << io;
        QTest::newRow("write fails at 4000") << qint64(-1) << write << qint64(4000) << ENOSPC << false << full;
        QTest::newRow("no temporary file") << qint64(-1) << int(StoreStep::Open) << qint64(0) << ENOSPC << false << full;
        QTest::newRow("sync fails") << qint64(-1) << int(StoreStep::Sync) << qint64(0) << EIO << false << io;
        QTest::newRow("close fails") << qint64(-1) << int(StoreStep::Close) << qint64(0) << EIO << false << io;
        QTest::newRow("rename fails") << qint64(-1) << int(StoreStep::Rename) << qint64(0) << EIO << false << io;
        QTest::newRow("folder sync fails") << qint64(-1) << int(StoreStep::SyncFolder) << qint64(0) << EIO << true << io;
    }
    void failedSaveLeavesTheStore()
    {
        QFETCH(qint64, sizeLimit);
        QFETCH(int, step);
        QFETCH(qint64, at);
        QFETCH(int, error);
        QFETCH(bool, replaced);
        QFETCH(QString, reason);
        const QByteArray before = saveFourSlots();
        QVERIFY(before.size() > 7000);
        if (step >= 0) {
            setStoreFaultHook([=](StoreStep s, qint64 offset, qint64 size) -> qint64 {
                if (int(s) != step)
                    return size;
                if (s == StoreStep::Write && offset < at)
                    return std::min(size, at - offset); // the bytes before `at` are written
                return -error;
            });
        }
        rlimit old {};
        QVERIFY(::getrlimit(RLIMIT_FSIZE, &old) == 0);
        const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        if (sizeLimit >= 0) {
            rlimit limit = old;
            limit.rlim_cur = rlim_t(sizeLimit);
            QVERIFY(::setrlimit(RLIMIT_FSIZE, &limit) == 0);
        }
        const int openFiles = int(QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size());
        QString why;
        const bool saved = saveSettings(kSaveApp, "user2", recordWithGold(2, 4321), &why);
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldSignal);
        setStoreFaultHook(nullptr);

        QVERIFY(!saved);
        if (replaced)
            QCOMPARE(valueIn(contents(path()), "user2", "ggold"), QString("4321"));
        else
            QCOMPARE(contents(path()), before);
        QCOMPARE(filesIn(folder()), QStringList({ "tvr.ini" }));
        // Nor anything left open: a player whose saves keep failing would run out of files.
        QCOMPARE(int(QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size()), openFiles);
        QVERIFY2(why.contains(path()), qPrintable(why));
        if (!reason.isEmpty())
            QVERIFY2(why.contains(reason), qPrintable(why));
        if (replaced)
            return;
        // The next save goes through and keeps the other slots.
        QVERIFY(saveSettings(kSaveApp, "user2", recordWithGold(2, 4321)));
        QCOMPARE(valueIn(contents(path()), "user2", "ggold"), QString("4321"));
        QCOMPARE(valueIn(contents(path()), "user3", "ggold"), QString("103"));
    }

    // A real full disk: a 24 KiB file system holding the four slots, filled up until a new copy of the
    // store no longer fits in what is left.
    void fullDiskLeavesTheStore()
    {
        QTemporaryDir disk;
        const QByteArray mountPoint = QFile::encodeName(disk.path());
        if (::mount("tvr-test", mountPoint.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=24k,mode=0700") != 0)
            QSKIP("no small file system can be mounted here");
        struct Unmount {
            QByteArray at;
            ~Unmount() { ::umount2(at.constData(), MNT_DETACH); }
        } unmount { mountPoint };
        pointStoreAt(disk.path());
        const QByteArray before = saveFourSlots();
        QVERIFY(before.size() > 7000);
        // Fill the disk, then give back one page: room for the lock, or for the start of a new copy.
        const QString fillerPath = disk.filePath("filler");
        const int filler = ::open(QFile::encodeName(fillerPath).constData(), O_WRONLY | O_CREAT, 0600);
        QVERIFY(filler >= 0);
        const QByteArray block(4096, 'x');
        off_t filled = 0;
        for (ssize_t n; (n = ::write(filler, block.constData(), size_t(block.size()))) > 0;)
            filled += n;
        QCOMPARE(errno, ENOSPC);
        const long page = ::sysconf(_SC_PAGESIZE);
        QVERIFY(::ftruncate(filler, std::max<off_t>(0, filled - page)) == 0);
        ::close(filler);

        QString why;
        QVERIFY(!saveSettings(kSaveApp, "user2", recordWithGold(2, 4321), &why));
        QCOMPARE(contents(path()), before);
        QCOMPARE(filesIn(folder()), QStringList({ "tvr.ini" }));
        QVERIFY2(why.contains(QStringLiteral("ディスクの空きが足りません")), qPrintable(why));
        QVERIFY(QFile::remove(fillerPath));
        QVERIFY(saveSettings(kSaveApp, "user2", recordWithGold(2, 4321)));
        QCOMPARE(valueIn(contents(path()), "user2", "ggold"), QString("4321"));
    }

    // A save keeps the store's mode, also for root, for whom a read-only file is no obstacle.
    void saveKeepsTheFileMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("read-only") << 0444;
        QTest::newRow("owner and group") << 0640;
        QTest::newRow("owner only") << 0600;
    }
    void saveKeepsTheFileMode()
    {
        QFETCH(int, mode);
        QVERIFY(put(path(), fourSmallSlots({ 1, 2, 3, 4 })));
        QVERIFY(::chmod(QFile::encodeName(path()).constData(), mode_t(mode)) == 0);
        // Replacing the file takes a writable folder, not a writable file.
        QVERIFY(saveSettings(kSaveApp, "user1", { { "ggold", "77" } }));
        QCOMPARE(valueIn(contents(path()), "user1", "ggold"), QString("77"));
        struct stat st {};
        QVERIFY(::stat(QFile::encodeName(path()).constData(), &st) == 0);
        QCOMPARE(int(st.st_mode & 07777), mode);
    }

    // With tvr.ini a symbolic link, a save replaces the file it names and keeps the link; its temporary file
    // lies beside that file, and the sweep of what killed saves left looks there.
    void storeBehindASymbolicLink()
    {
        const QString saves = config->filePath("saves");
        const QString target = saves + QStringLiteral("/real.ini");
        QVERIFY(put(target, fourSmallSlots({ 1, 2, 3, 4 })));
        QDir().mkpath(folder());
        QVERIFY(QFile::link(QStringLiteral("../saves/real.ini"), path()));
        const QDateTime anHourAgo = QDateTime::currentDateTime().addSecs(-3600);
        for (const char* name : { "real.ini.Ab12Cd", "real.ini.Qw34Er" }) {
            QFile f(saves + QLatin1Char('/') + QLatin1String(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[user0]\n");
            f.flush();
            if (QByteArray(name) == "real.ini.Ab12Cd") // the other is still being written by a save
                QVERIFY(f.setFileTime(anHourAgo, QFileDevice::FileModificationTime));
        }
        QStringList besideTarget, besideLink;
        setStoreFaultHook([&](StoreStep s, qint64, qint64 size) {
            if (s == StoreStep::Rename) {
                besideTarget = filesIn(saves);
                besideLink = filesIn(folder());
            }
            return size;
        });
        QVERIFY(saveSettings(kSaveApp, "user2", { { "ggold", "88" } }));
        QCOMPARE(besideLink, QStringList({ "tvr.ini" }));
        QCOMPARE(besideTarget.size(), 4); // the store, its lock, the fresh leftover and the save's own
        QVERIFY(besideTarget.contains("real.ini.lock"));
        QCOMPARE(QFileInfo(path()).symLinkTarget(), QFileInfo(target).absoluteFilePath());
        QCOMPARE(valueIn(contents(target), "user2", "ggold"), QString("88"));
        QCOMPARE(valueIn(contents(target), "user3", "ggold"), QString("4"));
        QCOMPARE(filesIn(saves), QStringList({ "real.ini", "real.ini.Qw34Er" }));
    }

    // A store that starts with a byte order mark, as text editors write one, reads as without it; a save
    // writes it back without the mark and changes nothing else.
    void byteOrderMarkReadsAsNothing()
    {
        const QByteArray text("[user0]\nsavemode=1\nggold=1234\n");
        QVERIFY(put(path(), "\xEF\xBB\xBF" + text));
        reportedDataErrors().clear();
        QCOMPARE(getSetting(kSaveApp, "user0", "ggold", "0"), QString("1234"));
        QCOMPARE(getSetting(kSaveApp, "user0", "savemode", "0"), QString("1"));
        QVERIFY(reportedDataErrors().isEmpty());
        QVERIFY(saveSettings(kSaveApp, "user1", { { "savemode", "1" } }));
        QCOMPARE(contents(path()), text + "\n[user1]\nsavemode=1\n");
        QCOMPARE(filesIn(folder()), QStringList({ "tvr.ini" }));
    }

    // A store found unreadable at a save is kept aside, and the player is told of it only once the save is
    // over: while the message waits for the player the lock is free, so another copy of the game can save.
    void playerIsToldWithTheLockFree()
    {
        QVERIFY(put(path(), "[user0\nsavemode=1\n"));
        bool lockFree = false;
        setTellPlayerHook([&](const QString&) {
            QLockFile other(path() + QStringLiteral(".lock"));
            lockFree = other.tryLock(0);
        });
        playerMessages().clear();
        QVERIFY(saveSettings(kSaveApp, "user1", { { "savemode", "1" } }));
        setTellPlayerHook([](const QString&) { });
        QCOMPARE(playerMessages().size(), 1);
        QVERIFY(playerMessages().first().contains(path() + QStringLiteral(".unreadable")));
        QVERIFY(lockFree);
        QCOMPARE(contents(path()), QByteArray("[user1]\nsavemode=1\n"));
    }

    // Two copies of the game save different slots at once, with a slow disk between reading the store and
    // replacing it: every slot reported saved is in the file and no other slot changed.
    void twoCopiesSavingAtOnceKeepBothSlots()
    {
        constexpr int kTries = 100;
        int lost = 0, refused = 0;
        for (int t = 0; t < kTries; ++t) {
            const QList<int> old { 10, 11, 12, 13 };
            QVERIFY(put(path(), fourSmallSlots(old)));
            QProcess copies[2];
            for (int c = 0; c < 2; ++c) {
                copies[c].start(saverPath(), { config->path(), QString::number(c + 1), "once",
                                               QString::number(1000 + 10 * t + c), "10" });
                QVERIFY2(copies[c].waitForStarted(), qPrintable(copies[c].errorString()));
            }
            for (QProcess& c : copies) { // both at once: a write waits in QProcess until it is flushed
                c.write("go\n");
                c.waitForBytesWritten();
            }
            const QByteArray now = [&] {
                for (QProcess& c : copies)
                    c.waitForFinished(20000);
                return contents(path());
            }();
            for (int c = 0; c < 2; ++c) {
                const QByteArray said = copies[c].readAllStandardOutput().trimmed();
                QVERIFY2(said == "saved" || said == "refused", said.constData());
                const QString section = QStringLiteral("user%1").arg(c + 1);
                const QString want = said == "saved" ? QString::number(1000 + 10 * t + c) : QString::number(old[c + 1]);
                refused += said == "refused";
                lost += valueIn(now, section, "ggold") != want;
            }
            QCOMPARE(valueIn(now, "user0", "ggold"), QString("10"));
            QCOMPARE(valueIn(now, "user3", "ggold"), QString("13"));
        }
        QCOMPARE(lost, 0);
        QCOMPARE(refused, 0); // a twenty-millisecond wait is far inside what a save waits for the other
    }

    // A copy that holds the lock and goes on holding it makes a save give up after a few seconds, changing
    // nothing; a copy killed while holding it blocks nobody.
    void lockOfAnotherCopy_data()
    {
        QTest::addColumn<bool>("killed");
        QTest::newRow("held by a running copy") << false;
        QTest::newRow("left by a killed copy") << true;
    }
    void lockOfAnotherCopy()
    {
        QFETCH(bool, killed);
        const QByteArray before = fourSmallSlots({ 1, 2, 3, 4 });
        QVERIFY(put(path(), before));
        QProcess holder;
        holder.start(saverPath(), { config->path(), "0", "hold" });
        QVERIFY(holder.waitForReadyRead(10000));
        QCOMPARE(holder.readAllStandardOutput().trimmed(), QByteArray("held"));
        if (killed) {
            ::kill(pid_t(holder.processId()), SIGKILL);
            QVERIFY(holder.waitForFinished(5000));
            QVERIFY(QFileInfo::exists(path() + ".lock")); // left behind
        }
        QElapsedTimer clock;
        clock.start();
        QString why;
        const bool saved = saveSettings(kSaveApp, "user1", { { "ggold", "55" } }, &why);
        const qint64 took = clock.elapsed();
        if (!killed) {
            holder.kill();
            holder.waitForFinished(5000);
        }
        QCOMPARE(saved, killed);
        if (killed) {
            QVERIFY2(took < 1000, qPrintable(QString::number(took)));
            QCOMPARE(valueIn(contents(path()), "user1", "ggold"), QString("55"));
        } else {
            QVERIFY2(took >= 2000 && took < 10000, qPrintable(QString::number(took)));
            QVERIFY(!why.isEmpty());
            QCOMPARE(contents(path()), before);
        }
    }

    // Copies killed at any moment of their saves lose nothing: after each kill the store reads, every slot
    // holds what it held, and the killed copy's slot at least the last save it reported. A copy killed
    // while it was making its lock leaves one without its process id, which holds the next save up for
    // about a second. TVR_STORE_KILLS asks for a longer run.
    void copiesKilledWhileSavingLoseNothing()
    {
        const int kKills = qEnvironmentVariableIsSet("TVR_STORE_KILLS") ? qEnvironmentVariableIntValue("TVR_STORE_KILLS") : 40;
        QList<int> known { 1, 2, 3, 4 };
        QVERIFY(put(path(), fourSmallSlots(known)));
        int lost = 0;
        for (int kill = 0; kill < kKills; ++kill) {
            const int slot = kill % 4;
            QProcess copy;
            copy.start(saverPath(), { config->path(), QString::number(slot), "loop" });
            QVERIFY(copy.waitForStarted());
            QVERIFY(copy.waitForReadyRead(10000)); // saving by now
            QTest::qSleep(QRandomGenerator::global()->bounded(30));
            ::kill(pid_t(copy.processId()), SIGKILL);
            QVERIFY(copy.waitForFinished(5000));
            const QList<QByteArray> said = copy.readAllStandardOutput().split('\n');
            int last = 0;
            for (const QByteArray& line : said)
                last = std::max(last, line.toInt());
            const QByteArray now = contents(path());
            for (int k = 0; k < 4; ++k) {
                const int gold = valueIn(now, QStringLiteral("user%1").arg(k), "ggold").toInt();
                if (k == slot) {
                    lost += gold < last; // the copy's own slot: at least what it reported saved
                    known[k] = gold;
                } else {
                    lost += gold != known[k];
                }
            }
        }
        QCOMPARE(lost, 0);
    }
};

QTEST_MAIN(StoreTest)
#include "test_store.moc"
