// The whole store file, any text, through the store into a slot: the first byte picks the slot and how the
// save goes (the game's own record, or one with a value the file cannot hold, or into a folder that cannot
// change, or with one step of the writing failing as a full or broken disk makes it fail); the rest is
// tvr.ini as found at start. Oracles: a save reported as failed leaves the file byte for byte as it was and
// nothing of its own beside it; one reported as done holds every value written, keeps every other section's
// values, and loads back to the same record; a file set aside for being unreadable is kept whole.
#include "fuzz/fuzzsupport.h"
#include "platform/program.h"
#include "platform/settings.h"
#include "save/saverecord.h"
#include "tests/support/immutable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdint>

using namespace tvr;

namespace {

// The failures of the writing the first byte can ask for: a step, and for a write the byte it fails at
// (negative: counted back from the end of the new text).
struct Fault {
    StoreStep step;
    qint64 at;
    int error;
};
const Fault kFaults[8] = {
    { StoreStep::Open, 0, ENOSPC }, { StoreStep::Write, 0, ENOSPC }, { StoreStep::Write, 1000, EIO },
    { StoreStep::Write, -1, ENOSPC }, { StoreStep::Sync, 0, EIO }, { StoreStep::Close, 0, EIO },
    { StoreStep::Rename, 0, EIO }, { StoreStep::Write, 4000, ENOSPC },
};

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// As the slot menu reads a slot: the section in one go.
SlotLookup storeLookup(const QString& section)
{
    const QHash<QString, QString> values = getSection(kSaveApp, section);
    return [values](const QString& key, const QString& def) { return values.value(key, def); };
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir root;
    static bool started = false;
    if (!started) {
        fuzz::startApplication(false);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, root.path());
        setTellPlayerHook([](const QString&) { });
        started = true;
    }
    if (size == 0)
        return 0;
    const int slot = data[0] % 4;
    // 0..5 the game's record, 6 an unwritable value, 7 a frozen folder, 8..15 a step of the writing fails
    const int how = (data[0] / 4) % 16;
    const QByteArray before = fuzz::bytesOf(data + 1, size - 1);
    const QString path = settingsFile(kSaveApp);
    const QString folder = QFileInfo(path).path();
    QDir().mkpath(folder);
    {
        QFile f(path);
        fuzz::expect(f.open(QIODevice::WriteOnly) && f.write(before) == before.size(), "the fixture is written");
    }
    reportedDataErrors().clear();
    playerMessages().clear();

    // The game loads the slot as the file holds it and saves it straight back.
    const QString section = slotSection(slot);
    GameState g;
    FieldUnits u;
    applySaveRecord(slot, storeLookup(section), g, u);
    g.savemode[slot] = 1;
    SaveRecord rec = buildSaveRecord(slot, g, u);
    if (how == 6)
        rec.append({ QStringLiteral("note"), QStringLiteral("two;parts") });
    const bool asideBefore = QFileInfo::exists(path + QStringLiteral(".unreadable"));
    const auto parsed = ini::Document::parse(before);
    const bool frozen = how == 7 && test::setImmutable(folder, true);
    bool faulted = false;
    if (how >= 8) {
        const Fault fault = kFaults[how - 8];
        setStoreFaultHook([&faulted, fault](StoreStep step, qint64 offset, qint64 size) -> qint64 {
            if (step != fault.step)
                return size;
            if (step == StoreStep::Write) {
                const qint64 at = fault.at >= 0 ? fault.at : offset + size + fault.at;
                if (offset + size <= at)
                    return size;
                if (offset < at)
                    return at - offset;
            }
            faulted = true;
            return -fault.error;
        });
    }
    const bool saved = saveSettings(kSaveApp, section, rec);
    setStoreFaultHook(nullptr);
    if (frozen)
        test::setImmutable(folder, false);

    const QString aside = path + QStringLiteral(".unreadable");
    if (!parsed) {
        fuzz::expect(QFileInfo::exists(aside) && contents(aside) == before, "an unreadable store is kept whole");
        fuzz::expect(reportedDataErrors().size() == 1 && reportedDataErrors().first().startsWith(path),
                     "an unreadable store is reported once with its path");
    } else {
        fuzz::expect(!asideBefore && !QFileInfo::exists(aside), "a readable store is never set aside");
    }
    if (!saved) {
        fuzz::expect(how == 6 || how == 7 || faulted, "the game's own record in a changeable folder is always saved");
        if (parsed)
            fuzz::expect(contents(path) == before, "a failed save leaves the file byte for byte as it was");
        else
            fuzz::expect(!QFileInfo::exists(path), "nothing is written in place of an unreadable store");
        QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        left.removeAll(QFileInfo(path).fileName());
        left.removeAll(QFileInfo(aside).fileName());
        fuzz::expect(left.isEmpty(), "a failed save leaves nothing of its own beside the store");
    } else {
        fuzz::expect(how < 6 || (how == 7 && !frozen) || (how >= 8 && !faulted), "a save the file cannot hold is refused");
        const auto after = ini::Document::parse(contents(path));
        fuzz::expect(after.has_value(), "a saved store reads again");
        const QHash<QString, QHash<QString, QString>> now = after->values();
        for (const auto& p : rec)
            fuzz::expect(now[section].value(p.first) == p.second, "a saved store holds every value written");
        fuzz::expect(getSetting(kSaveApp, section, QStringLiteral("savemode"), QString()) == QStringLiteral("1"),
                     "the store reads the saved slot");
        if (parsed) {
            // Every value the save did not write reads as before.
            QSet<QString> written;
            for (const auto& p : rec)
                written.insert(p.first);
            const QHash<QString, QHash<QString, QString>> then = parsed->values();
            for (auto s = then.cbegin(); s != then.cend(); ++s) {
                for (auto k = s->cbegin(); k != s->cend(); ++k) {
                    if (s.key() != section || !written.contains(k.key()))
                        fuzz::expect(now[s.key()].value(k.key()) == k.value(), "a save keeps every other value");
                }
            }
        }
        GameState g2;
        FieldUnits u2;
        applySaveRecord(slot, storeLookup(section), g2, u2);
        fuzz::expect(buildSaveRecord(slot, g2, u2) == rec, "the saved slot loads back to the same record");
    }
    for (const QString& left : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        QFile::remove(QDir(folder).filePath(left));
    return 0;
}
