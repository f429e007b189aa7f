// Loading a bitmap the game names: every header form the picture reader takes is read with its rows in the
// right order, and a picture whose rows are not all in its file is refused with its name and reason, never
// drawn from memory the reader did not fill.
#include "platform/pictures.h"
#include "platform/program.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <malloc.h>

#include <optional>

using namespace tvr;

namespace {
QByteArray le32(qint32 v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); }
QByteArray le16(qint16 v) { return QByteArray(reinterpret_cast<const char*>(&v), 2); }

// The colours of the test picture, by index: each exact in 5 bits, and none black, the colour the reader
// gives an index past a short colour table.
const QRgb kColours[4] = { qRgb(255, 255, 255), qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255) };
// A 3 x 2 picture, top row first, as indices into kColours.
const int kPicture[2][3] = { { 1, 2, 3 }, { 0, 3, 1 } };

QImage expected(int bits, const int (&rows)[2][3] = kPicture)
{
    QImage img(3, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            img.setPixel(x, y, kColours[bits == 1 ? rows[y][x] & 1 : rows[y][x]]);
    return img;
}

// One stored row of the test picture, padded to four bytes.
QByteArray storedRow(int y, int bits, quint32 redMask)
{
    QByteArray row;
    int acc = 0, filled = 0;
    for (int x = 0; x < 3; ++x) {
        const int index = bits == 1 ? kPicture[y][x] & 1 : kPicture[y][x];
        const QRgb c = kColours[index];
        if (bits <= 8) {
            acc = acc << bits | index;
            filled += bits;
            if (filled == 8 || x == 2) {
                row += char(acc << (8 - filled));
                acc = filled = 0;
            }
        } else if (bits == 16) {
            const bool six = redMask == 0xf800; // 5-6-5, else 5-5-5
            const int v = six ? (qRed(c) >> 3) << 11 | (qGreen(c) >> 2) << 5 | qBlue(c) >> 3
                              : (qRed(c) >> 3) << 10 | (qGreen(c) >> 3) << 5 | qBlue(c) >> 3;
            row += le16(qint16(v));
        } else {
            row += char(qBlue(c));
            row += char(qGreen(c));
            row += char(qRed(c));
            if (bits == 32)
                row += '\0';
        }
    }
    while (row.size() % 4)
        row += '\0';
    return row;
}

struct Bitmap {
    qint32 header = 40; // the info header's size; the reader takes any but 40, 64, 108 and 124 as the 12-byte one
    bool topDown = false;
    int bits = 24;
    qint32 compression = 0;
    int width = 3, height = 2; // the stored rows' own size; only run-length rows are of another
    int colours = 0; // in the colour table; 0: as many as the bits can tell
    quint32 masks[3] = { 0, 0, 0 }; // bit fields: after a 40 or 64-byte header, inside a 108 or 124-byte one
    QByteArray rows; // as stored; empty: the test picture in the stored order

    QByteArray bytes() const
    {
        const bool shortForm = header != 40 && header != 64 && header != 108 && header != 124;
        const qint16 h = qint16(topDown ? -height : height);
        QByteArray info = le32(header);
        if (shortForm)
            info += le16(qint16(width)) + le16(h) + le16(1) + le16(qint16(bits));
        else
            info += le32(width) + le32(h) + le16(1) + le16(qint16(bits)) + le32(compression) + le32(0) + le32(2835)
                + le32(2835) + le32(colours) + le32(0);
        if (header >= 108)
            info += le32(qint32(masks[0])) + le32(qint32(masks[1])) + le32(qint32(masks[2]));
        info += QByteArray(qMax(0, header - int(info.size())), '\0');
        if (compression == 3 && header < 108)
            info += le32(qint32(masks[0])) + le32(qint32(masks[1])) + le32(qint32(masks[2]));
        if (bits <= 8) {
            for (int i = 0; i < (colours ? colours : 1 << bits); ++i) {
                const QRgb c = kColours[i % 4];
                info += char(qBlue(c));
                info += char(qGreen(c));
                info += char(qRed(c));
                if (header != 12)
                    info += '\0';
            }
        }
        QByteArray data = rows;
        if (data.isEmpty()) {
            for (int y = 0; y < 2; ++y)
                data += storedRow(topDown ? y : 1 - y, bits, masks[0]);
        }
        const qint32 offset = 14 + qint32(info.size());
        return "BM" + le32(offset + qint32(data.size())) + le32(0) + le32(offset) + info + data;
    }
};

// The length field says nothing (0), as many writers leave it, so that only the rows tell a cut file.
QByteArray unsized(QByteArray b)
{
    b.replace(2, 4, le32(0));
    return b;
}
QByteArray cut(const QByteArray& b, int bytes) { return unsized(b.left(b.size() - bytes)); }
Bitmap form(qint32 header, int bits = 24, qint32 compression = 0, const QByteArray& rows = {})
{
    Bitmap b;
    b.header = header;
    b.bits = bits;
    b.compression = compression;
    b.rows = rows;
    return b;
}
// Run-length rows on an 8 x 160 picture, large enough for fresh memory: the first stored row is two pixels
// of colour 1 and its end, the second four pixels given one by one (the last two of which read as a jump
// when taken for a run), then the end of the picture; every pixel left out is colour 0.
const QByteArray kRuns("\x02\x01\x00\x00\x00\x04\x01\x02\x00\x02\x00\x01", 12);
const QByteArray kRuns4("\x02\x11\x00\x00\x00\x04\x12\x02\x00\x01", 10);
const QList<int> kRunRows[2] = { { 1, 1 }, { 1, 2, 0, 2 } };
// Ten pixels given on a row of eight: the reader cuts the run at the row's end and reads its last two
// bytes as what comes next, the end of the picture.
const QByteArray kRunPastRow("\x00\x0a\x01\x02\x03\x01\x02\x03\x01\x02\x00\x01", 12);
const QList<int> kRunPastRowRows[2] = { { 1, 2, 3, 1, 2, 3, 1, 2 }, {} };
Bitmap runLength(int bits, const QByteArray& runs)
{
    Bitmap b = form(40, bits, bits == 8 ? 1 : 2, runs);
    b.width = 8;
    b.height = 160;
    return b;
}
QImage runLengthPicture(bool topDown, const QList<int> (&stored)[2])
{
    QImage img(8, 160, QImage::Format_RGB32);
    img.fill(kColours[0]);
    for (int i = 0; i < 2; ++i) {
        for (int x = 0; x < stored[i].size(); ++x)
            img.setPixel(x, topDown ? i : 159 - i, kColours[stored[i][x]]);
    }
    return img;
}

Bitmap with(Bitmap b, bool topDown)
{
    b.topDown = topDown;
    return b;
}
} // namespace

Q_DECLARE_METATYPE(Bitmap)

class PicturesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::Environment> env;
    QTemporaryDir dir;
    QString oldFolder;

    // Writes the file and loads it as the game does, with fresh memory filled with a byte that is no colour of
    // the test picture, so that a pixel the reader never wrote shows.
    std::optional<QImage> load(const QByteArray& bytes)
    {
        QFile f(dir.filePath(QStringLiteral("map/probe.bmp")));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return std::nullopt;
        f.close();
        reportedDataErrors().clear();
        mallopt(M_PERTURB, 0xa5);
        auto picture = loadPicture(QStringLiteral("\\map\\probe.bmp"));
        mallopt(M_PERTURB, 0);
        return picture;
    }

private slots:
    void initTestCase()
    {
        env = std::make_unique<test::Environment>();
        QDir(dir.path()).mkpath(QStringLiteral("map"));
        oldFolder = programFolder();
        setProgramFolder(dir.path());
    }
    void cleanupTestCase() { setProgramFolder(oldFolder); }

    // 42 bytes whose 28-byte header the reader takes as the short one: 767 pixels wide, -10 high, so a
    // top-down picture of ten rows, none of them in the file.
    void headerThatLiesIsRefused()
    {
        const QByteArray bmp = "BM" + le32(42) + le32(0) + le32(26) + le32(28) + le16(767) + le16(-10) + le16(1)
            + le16(24) + QByteArray(16, '\0');
        QCOMPARE(bmp.size(), 42);
        const auto picture = load(bmp);
        QVERIFY2(!picture, picture ? qPrintable(QStringLiteral("taken as %1 x %2").arg(picture->width()).arg(picture->height()))
                                   : "");
        const QString reported = reportedDataErrors().join('\n');
        QVERIFY2(reported.contains(QStringLiteral("probe.bmp")) && reported.contains(QStringLiteral("rows need")),
                 qPrintable(reported));
    }

    // Each form the reader takes, stored bottom row first and top row first: both show the same picture.
    void headerFormsRead_data()
    {
        QTest::addColumn<Bitmap>("bitmap");
        QTest::addColumn<QImage>("picture");
        const quint32 rgb565[3] = { 0xf800, 0x07e0, 0x001f };
        const quint32 rgb888[3] = { 0xff0000, 0x00ff00, 0x0000ff };
        auto fields = [](Bitmap b, const quint32 (&m)[3]) {
            b.compression = 3;
            std::copy(std::begin(m), std::end(m), b.masks);
            return b;
        };
        struct Form {
            const char* name;
            Bitmap bitmap;
        };
        const Form forms[] = {
            { "12-byte header, 24 bits", form(12) },
            { "12-byte header, 8 bits", form(12, 8) },
            { "52-byte header read as the short one", form(52) },
            { "40-byte header, 1 bit", form(40, 1) },
            { "40-byte header, 4 bits", form(40, 4) },
            { "40-byte header, 8 bits", form(40, 8) },
            { "40-byte header, 16 bits", form(40, 16) },
            { "40-byte header, 16 bits, bit fields", fields(form(40, 16), rgb565) },
            { "40-byte header, 24 bits", form(40) },
            { "40-byte header, 32 bits", form(40, 32) },
            { "40-byte header, 32 bits, bit fields", fields(form(40, 32), rgb888) },
            { "64-byte header, 24 bits", form(64) },
            { "108-byte header, 16 bits, bit fields", fields(form(108, 16), rgb565) },
            { "124-byte header, 8 bits", form(124, 8) },
            { "124-byte header, 32 bits, bit fields", fields(form(124, 32), rgb888) },
        };
        for (const Form& f : forms) {
            for (bool topDown : { false, true })
                QTest::addRow("%s, %s", f.name, topDown ? "top-down" : "bottom-up") << with(f.bitmap, topDown)
                                                                                  << expected(f.bitmap.bits);
        }
        for (bool topDown : { false, true }) {
            const char* way = topDown ? "top-down" : "bottom-up";
            QTest::addRow("run-length, 8 bits, %s", way) << with(runLength(8, kRuns), topDown)
                                                         << runLengthPicture(topDown, kRunRows);
            QTest::addRow("run-length, 4 bits, %s", way) << with(runLength(4, kRuns4), topDown)
                                                         << runLengthPicture(topDown, kRunRows);
            QTest::addRow("run-length, a run past its row, %s", way) << with(runLength(8, kRunPastRow), topDown)
                                                                     << runLengthPicture(topDown, kRunPastRowRows);
        }
    }
    void headerFormsRead()
    {
        QFETCH(Bitmap, bitmap);
        QFETCH(QImage, picture);
        // 16-bit colours have five bits a channel, which the reader widens by its own rule.
        const int slack = bitmap.bits == 16 ? 7 : 0;
        for (int read = 0; read < 2; ++read) {
            const auto taken = load(bitmap.bytes());
            QVERIFY2(taken, qPrintable(reportedDataErrors().join('\n')));
            const QImage rgb = taken->convertToFormat(QImage::Format_RGB32);
            QCOMPARE(rgb.size(), picture.size());
            for (int y = 0; y < rgb.height(); ++y) {
                for (int x = 0; x < rgb.width(); ++x) {
                    const QRgb got = rgb.pixel(x, y), want = picture.pixel(x, y);
                    QVERIFY2(qAbs(qRed(got) - qRed(want)) <= slack && qAbs(qGreen(got) - qGreen(want)) <= slack
                                 && qAbs(qBlue(got) - qBlue(want)) <= slack,
                             qPrintable(QStringLiteral("read %1, (%2, %3): %4, not %5").arg(read).arg(x).arg(y)
                                            .arg(got, 8, 16).arg(want, 8, 16)));
                }
            }
        }
    }

    // Refused with the file's name and why, whatever the height's sign and the header's size.
    void headerFormsRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        for (qint32 header : { 12, 28, 40, 52, 56, 64, 108, 124 }) {
            for (bool topDown : { false, true }) {
                const Bitmap b = with(form(header), topDown);
                QTest::addRow("%d-byte header, %s, last row cut", header, topDown ? "top-down" : "bottom-up")
                    << cut(b.bytes(), 2) << "rows need";
            }
        }
        const Bitmap eight = form(40, 8);
        Bitmap oneColour = form(40, 8);
        oneColour.colours = 1;
        QTest::newRow("one colour, last row cut") << cut(oneColour.bytes(), 2) << "rows need";
        QTest::newRow("length says more than the file holds") << form(40).bytes().left(70) << "header says";
        QTest::newRow("colour table cut") << unsized(eight.bytes().left(54 + 100)) << "colour table";
        QTest::newRow("rows start past the end") << unsized(form(40).bytes().replace(10, 4, le32(5000))) << "rows need";
        QTest::newRow("bit fields missing") << unsized(form(40, 16, 3).bytes().left(60))
                                            << "rows need";
        // 2^31 - 1 square, either way up; 32767 wide and 32768 high in the short header.
        for (qint32 height : { 0x7fffffff, -0x7fffffff }) {
            QTest::addRow("2^31 - 1 square, height %d", height)
                << "BM" + le32(0) + le32(0) + le32(54) + le32(40) + le32(0x7fffffff) + le32(height) + le16(1) + le16(32)
                    + QByteArray(24 + 64, '\0')
                << "rows need 184467440";
        }
        QTest::newRow("short header, 32767 x -32768")
            << "BM" + le32(0) + le32(0) + le32(26) + le32(12) + le16(32767) + le16(-32768) + le16(1) + le16(24)
                + QByteArray(64, '\0')
            << "rows need";
        // As written, with the width in 32 bits: the reader takes its upper half for the height, 0.
        QTest::newRow("56-byte header") << unsized(form(40).bytes().replace(14, 4, le32(56))) << "cannot be read";
        QTest::newRow("no width") << "BM" + le32(0) + le32(0) + le32(54) + le32(40) + le32(-3) + le32(-2) + le16(1)
                + le16(24) + QByteArray(24 + 24, '\0')
                                  << "cannot be read";
        const QByteArray rle = runLength(8, kRuns).bytes();
        QTest::newRow("run-length, cut inside a run") << cut(rle, 5) << "run-length";
        QTest::newRow("run-length, cut after a count") << cut(rle, 11) << "run-length";
        QTest::newRow("run-length, no end mark") << cut(rle, 2) << "run-length";
    }
    void headerFormsRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const auto picture = load(bytes);
        QVERIFY2(!picture, picture ? qPrintable(QStringLiteral("taken as %1 x %2").arg(picture->width()).arg(picture->height()))
                                   : "");
        const QString reported = reportedDataErrors().join('\n');
        QVERIFY2(reportedDataErrors().size() == 1 && reported.contains(QStringLiteral("probe.bmp"))
                     && reported.contains(QStringLiteral("cannot be read")) && reported.contains(reason),
                 qPrintable(reported));
    }
};

QTEST_MAIN(PicturesTest)
#include "test_pictures.moc"
