// The sound cues made by the build: every file the game plays must be a clean
// PCM file the cue player accepts, audible, unclipped, and remade byte for byte.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// applicationDirPath() needs a live QCoreApplication, which QTEST_GUILESS_MAIN creates before any
// slot runs.
QString programDir()
{
    return QCoreApplication::applicationDirPath();
}

QString toolPath()
{
    return programDir() + QStringLiteral("/tools/soundgen/tvr_soundgen");
}

// Drives the budget and regeneration tests. The length test spells out its own rows, so a new cue
// has to be added in both places or its format and loudness go unchecked.
const QStringList& cueNames()
{
    static const QStringList names{
        "back", "battle", "cancel", "cash",  "click", "diat", "disp", "elat",  "elsp",
        "gaat", "galat",  "galsp",  "gasp",  "heiat", "igat", "igsp", "item",  "lost",
        "lost2", "naat",  "nasp",   "ok",    "stage", "win",  "winb"};
    return names;
}

// Reads at a raw offset with no bounds check; callers must first know that the array reaches at +
// 4.
quint32 u32(const QByteArray& b, int at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}

quint16 u16(const QByteArray& b, int at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}

}  // namespace

class TestSoundgen : public QObject {
    Q_OBJECT

private slots:
    void eachCueLastsWithinItsBounds_data();
    void eachCueLastsWithinItsBounds();
    void allCuesFitTheBudget();
    void regenerationIsByteIdentical();
    void unwritableFolderFails();
};

// One row per cue. Both bounds are inclusive, and every minimum is above zero, which the checks on
// the samples rely on.
void TestSoundgen::eachCueLastsWithinItsBounds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("minSeconds");
    QTest::addColumn<double>("maxSeconds");

    // Menu blips must stay short: they are replayed on every click.
    for (const char* n : {"click", "ok", "cancel"})
        QTest::newRow(n) << QString::fromLatin1(n) << 0.04 << 0.15;
    for (const char* n : {"cash", "item", "back", "heiat", "elat", "diat", "gaat", "igat", "naat", "galat"})
        QTest::newRow(n) << QString::fromLatin1(n) << 0.3 << 0.8;
    QTest::newRow("battle") << QStringLiteral("battle") << 0.5 << 1.2;
    for (const char* n : {"elsp", "disp", "gasp", "igsp", "nasp", "galsp"})
        QTest::newRow(n) << QString::fromLatin1(n) << 1.0 << 2.0;
    for (const char* n : {"win", "winb", "lost", "lost2", "stage"})
        QTest::newRow(n) << QString::fromLatin1(n) << 1.5 << 3.0;
}

void TestSoundgen::eachCueLastsWithinItsBounds()
{
    QFETCH(QString, name);
    QFETCH(double, minSeconds);
    QFETCH(double, maxSeconds);

    QFile f(programDir() + QStringLiteral("/sound/") + name + QStringLiteral(".wav"));
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
    const QByteArray b = f.readAll();
    // Everything below reads fixed header offsets up to byte 43, so this check must come first.
    QVERIFY(b.size() > 44);

    QCOMPARE(b.mid(0, 4), QByteArray("RIFF"));
    // The RIFF size leaves out its own 8-byte prefix: half a second of sound is 22050 data bytes,
    // a 22094-byte file, and 22086 here.
    QCOMPARE(u32(b, 4), quint32(b.size() - 8));
    QCOMPARE(b.mid(8, 4), QByteArray("WAVE"));
    QCOMPARE(b.mid(12, 4), QByteArray("fmt "));
    // A 16-byte format chunk puts the data chunk at exactly offset 36; an extra chunk between them
    // fails the test.
    QCOMPARE(u32(b, 16), 16u);
    QCOMPARE(u16(b, 20), quint16(1));      // PCM
    QCOMPARE(u16(b, 22), quint16(1));      // mono
    QCOMPARE(u32(b, 24), 22050u);
    QCOMPARE(u32(b, 28), 22050u * 2);
    QCOMPARE(u16(b, 32), quint16(2));
    QCOMPARE(u16(b, 34), quint16(16));
    QCOMPARE(b.mid(36, 4), QByteArray("data"));
    // The samples must run to the end of the file, so trailing chunks are refused too.
    QCOMPARE(u32(b, 40), quint32(b.size() - 44));

    const int count = (b.size() - 44) / 2;
    const double seconds = count / 22050.0;
    // Also stops a file with no whole sample, before the division by count and the read of sample
    // count - 1.
    QVERIFY2(seconds >= minSeconds && seconds <= maxSeconds, qPrintable(QString::number(seconds)));

    int peak = 0;
    double energy = 0.0;
    for (int i = 0; i < count; ++i) {
        // Widened to int, so the magnitude of -32768 is representable.
        const int v = qFromLittleEndian<qint16>(b.constData() + 44 + 2 * i);
        peak = std::max(peak, std::abs(v));
        energy += double(v) * v;
    }
    // Peaks from 8231 to 29204 pass the check below. Pure silence gives minus infinity and fails
    // its lower bound.
    const double peakDb = 20.0 * std::log10(peak / 32768.0);
    const double rms = std::sqrt(energy / count) / 32768.0;
    // Loud enough to be heard beside the others, yet never at full scale.
    QVERIFY2(peakDb > -12.0 && peakDb < -1.0, qPrintable(QString::number(peakDb)));
    // 0.03 of full scale is about 983 sample units; this catches a cue that has one loud spike but
    // is otherwise nearly silent.
    QVERIFY2(rms > 0.03, qPrintable(QString::number(rms)));

    // A cue that starts or stops away from zero clicks in the player.
    const auto sampleAt = [&](int i) { return std::abs(qFromLittleEndian<qint16>(b.constData() + 44 + 2 * i)); };
    QVERIFY(sampleAt(0) < 64);
    QVERIFY(sampleAt(count - 1) < 64);
}

void TestSoundgen::allCuesFitTheBudget()
{
    qint64 total = 0;
    // QFileInfo gives size 0 for a missing file, so an absent cue is caught by the length test,
    // not here.
    for (const QString& n : cueNames())
        total += QFileInfo(programDir() + QStringLiteral("/sound/") + n + QStringLiteral(".wav")).size();
    // 1572864 bytes, roughly 35 seconds of sound in total at 44100 bytes per second.
    QVERIFY2(total < 1536 * 1024, qPrintable(QString::number(total)));
}

void TestSoundgen::regenerationIsByteIdentical()
{
    QTemporaryDir out;
    QVERIFY(out.isValid());
    QProcess tool;
    tool.start(toolPath(), {out.path()});
    // Also false when the tool cannot be started, hence the path in the message.
    QVERIFY2(tool.waitForFinished(60000), qPrintable(toolPath()));
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tool.exitCode(), 0);

    // Exactly the cues the game plays, no more: the tool's table and the build's list agree.
    QStringList expected;
    for (const QString& n : cueNames())
        expected << n + QStringLiteral(".wav");
    // The lists are compared position by position, so this order has to match the folder listing
    // sorted by name.
    expected.sort();
    QCOMPARE(QDir(out.path()).entryList(QDir::Files, QDir::Name), expected);

    for (const QString& file : expected) {
        QFile made(out.filePath(file));
        QFile built(programDir() + QStringLiteral("/sound/") + file);
        QVERIFY(made.open(QIODevice::ReadOnly));
        QVERIFY(built.open(QIODevice::ReadOnly));
        QVERIFY2(made.readAll() == built.readAll(), qPrintable(file));
    }
}

// A file in the way blocks the folder even for a user whom permissions would not stop.
void TestSoundgen::unwritableFolderFails()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A plain file where the output folder should go.
    QFile blocker(dir.filePath(QStringLiteral("sound")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    QProcess tool;
    tool.start(toolPath(), {blocker.fileName()});
    QVERIFY(tool.waitForFinished(60000));
    QVERIFY(tool.exitCode() != 0);
    QVERIFY(!tool.readAllStandardError().isEmpty());

    // Without an output folder argument the tool must fail as well.
    QProcess bare;
    bare.start(toolPath(), {});
    QVERIFY(bare.waitForFinished(60000));
    QVERIFY(bare.exitCode() != 0);
}

QTEST_GUILESS_MAIN(TestSoundgen)
#include "test_soundgen.moc"
