// The pictures and stage maps the build puts beside the program: every file the game names is there
// at the size the windows are laid out for, the bitmaps are 24-bit, the portraits' masks match their
// pictures (the XOR composition garbles the panel otherwise), and each stage's castles and towns
// stand on castle/town ground.
#include <QtTest>

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

QString buildDir()
{
    const QString env = qEnvironmentVariable("TVR_BUILD_DIR");
    return env.isEmpty() ? QCoreApplication::applicationDirPath() : env;
}

QString path(const QString& rel) { return buildDir() + QLatin1Char('/') + rel; }

int bmpBitCount(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray head = f.read(30);
    if (head.size() < 30 || !head.startsWith("BM"))
        return -1;
    return quint8(head[28]) | (quint8(head[29]) << 8);
}

QList<int> readStage(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QList<int> v;
    for (const QString& s : QString::fromLatin1(f.readAll()).split(QRegularExpression(QStringLiteral("[,\\s]+")), Qt::SkipEmptyParts))
        v << s.toInt();
    return v;
}

const char* const kGods[] = {"elore", "dish", "gaea", "iguna", "nal", "gal"};

QString generator() { return path(QStringLiteral("tools/assetgen/tvr_assetgen")); }

// Runs the artwork generator with `args`; its exit code, or -1 when it did not finish.
int runGenerator(const QStringList& args)
{
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    tool.setProcessEnvironment(env);
    tool.start(generator(), args);
    if (!tool.waitForFinished(120000) || tool.exitStatus() != QProcess::NormalExit)
        return -1;
    return tool.exitCode();
}

// Every file below `root`, by its path relative to it.
QStringList filesBelow(const QString& root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

// Whether `pic` appears somewhere on `sheet`, pixel for pixel wherever it is opaque.
bool appearsOn(const QImage& sheet, const QImage& pic)
{
    const QImage s = sheet.convertToFormat(QImage::Format_RGB32);
    const QImage p = pic.convertToFormat(QImage::Format_ARGB32);
    struct Px {
        int x, y;
        QRgb c;
    };
    std::vector<Px> opaque;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            if (qAlpha(p.pixel(x, y)) == 255)
                opaque.push_back({x, y, p.pixel(x, y) & 0xFFFFFF});
    if (opaque.empty())
        return false;
    // Compared in a scattered order, so a wrong place fails within a few pixels even over plain ground.
    std::mt19937 order(7);
    std::shuffle(opaque.begin() + 1, opaque.end(), order);
    const auto at = [&](int x, int y) { return reinterpret_cast<const QRgb*>(s.constScanLine(y))[x] & 0xFFFFFF; };
    for (int y = 0; y + p.height() <= s.height(); ++y)
        for (int x = 0; x + p.width() <= s.width(); ++x) {
            std::size_t i = 0;
            while (i < opaque.size() && at(x + opaque[i].x, y + opaque[i].y) == opaque[i].c)
                ++i;
            if (i == opaque.size())
                return true;
        }
    return false;
}

// Detail inside a sprite's figure: neighbouring pixel pairs of the figure, away from its dark outline,
// whose colours differ markedly. A figure painted as a plain block or box has few.
int detailOf(const QImage& sprite)
{
    const QImage img = sprite.convertToFormat(QImage::Format_ARGB32);
    const auto inside = [&](int x, int y) {
        const QRgb c = img.pixel(x, y);
        return qAlpha(c) == 255 && (c & 0xFFFFFF) != 0x100C14; // the outline's ink
    };
    int pairs = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (!inside(x, y))
                continue;
            for (const QPoint n : {QPoint(x + 1, y), QPoint(x, y + 1)}) {
                if (n.x() >= img.width() || n.y() >= img.height() || !inside(n.x(), n.y()))
                    continue;
                const QRgb a = img.pixel(x, y), b = img.pixel(n);
                const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
                pairs += d >= 24;
            }
        }
    return pairs;
}

QByteArray contents(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class AssetsTest : public QObject {
    Q_OBJECT

private slots:
    void picturesHaveTheirSizes_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        auto row = [](const QString& f, int w, int h) { QTest::newRow(qPrintable(f)) << f << QSize(w, h); };
        row("map/fieldchip1.bmp", 320, 160);
        row("map/castle1.bmp", 320, 320);
        row("map/black.bmp", 320, 320);
        for (const char* g : kGods) {
            row(QStringLiteral("visual/%1dis.bmp").arg(QLatin1String(g)), 360, 390);
            for (int pose = 1; pose <= 4; ++pose)
                row(QStringLiteral("ui/%1_%2.png").arg(QLatin1String(g)).arg(pose), 32, 32);
        }
        row("ui/title.png", 300, 270);
        for (const char* b : {"new", "load", "end"})
            for (int s = 1; s <= 2; ++s)
                row(QStringLiteral("ui/%1_%2.png").arg(QLatin1String(b)).arg(s), 173, 29);
        for (const char* m : {"msave", "mload", "mhelp", "mabout", "mend"})
            for (int s = 1; s <= 3; ++s)
                row(QStringLiteral("ui/%1_%2.png").arg(QLatin1String(m)).arg(s), 116, 28);
        row("ui/sidebox.png", 200, 410);
        row("ui/sidetitle.png", 175, 112);
        row("ui/strip_top.png", 329, 10);
        row("ui/strip_left.png", 10, 320);
        row("ui/strip_right.png", 10, 329);
        row("ui/msgpanel.png", 339, 81);
        row("ui/menuform.png", 104, 145);
        row("ui/menuform2.png", 105, 145);
        row("ui/shopform.png", 105, 145);
        row("ui/selectform.png", 212, 52);
        row("ui/heiform.png", 380, 37);
        row("ui/buyform.png", 380, 37);
        row("ui/aboutform.png", 300, 270);
        for (const char* s : {"bald_1", "bald_2", "belz_1", "sata_1", "bal", "bel", "sat", "mons", "gcastle",
                              "dcastle", "town", "potion", "soldier", "gold"})
            row(QStringLiteral("ui/%1.png").arg(QLatin1String(s)), 32, 32);
    }
    void picturesHaveTheirSizes()
    {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        const QImage img(path(file));
        QVERIFY2(!img.isNull(), qPrintable(file + QStringLiteral(" is missing or unreadable")));
        QCOMPARE(img.size(), size);
        if (file.endsWith(QLatin1String(".bmp")))
            QCOMPARE(bmpBitCount(path(file)), 24);
    }

    // Sprites stand on the map tiles: their ground must be transparent and their figure solid.
    void spritesAreCutOut_data()
    {
        QTest::addColumn<QString>("file");
        for (const char* g : kGods)
            for (int pose = 1; pose <= 4; ++pose)
                QTest::newRow(qPrintable(QStringLiteral("%1_%2").arg(QLatin1String(g)).arg(pose)))
                    << QStringLiteral("ui/%1_%2.png").arg(QLatin1String(g)).arg(pose);
        for (const char* s : {"bal", "bel", "sat", "mons", "gcastle", "dcastle", "town", "potion"})
            QTest::newRow(s) << QStringLiteral("ui/%1.png").arg(QLatin1String(s));
    }
    void spritesAreCutOut()
    {
        QFETCH(QString, file);
        const QImage img = QImage(path(file)).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!img.isNull());
        QCOMPARE(qAlpha(img.pixel(0, 31)), 0);
        QCOMPARE(qAlpha(img.pixel(31, 31)), 0);
        int solid = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                solid += qAlpha(img.pixel(x, y)) == 255;
        QVERIFY2(solid > 150, qPrintable(QStringLiteral("%1 has only %2 solid pixels").arg(file).arg(solid)));
    }

    void portraitMaskMatchesPicture_data()
    {
        QTest::addColumn<QString>("god");
        for (const char* g : kGods)
            QTest::newRow(g) << QString::fromLatin1(g);
    }
    void portraitMaskMatchesPicture()
    {
        QFETCH(QString, god);
        const QImage img = QImage(path(QStringLiteral("visual/%1dis.bmp").arg(god))).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(img.size(), QSize(360, 390));
        int figure = 0;
        for (int y = 0; y < 390; ++y)
            for (int x = 0; x < 180; ++x) {
                const QRgb pic = img.pixel(x, y), mask = img.pixel(x + 180, y);
                const bool black = (mask & 0xFFFFFF) == 0, white = (mask & 0xFFFFFF) == 0xFFFFFF;
                QVERIFY2(black || white, qPrintable(QStringLiteral("mask not two-tone at %1,%2").arg(x).arg(y)));
                if (white)
                    QVERIFY2((pic & 0xFFFFFF) == 0xFFFFFF, qPrintable(QStringLiteral("picture not white outside the figure at %1,%2").arg(x).arg(y)));
                figure += black;
            }
        QVERIFY2(figure > 180 * 390 / 4, "the figure covers too little of the portrait");
    }

    // White text is written on the message panel at (12, 12): the panel must be dark there.
    void messagePanelIsDark()
    {
        const QImage img = QImage(path(QStringLiteral("ui/msgpanel.png"))).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!img.isNull());
        double sum = 0;
        int n = 0;
        for (int y = 12; y < 70; ++y)
            for (int x = 12; x < 320; ++x, ++n)
                sum += qGray(img.pixel(x, y));
        QVERIFY(sum / n < 60);
    }

    void stagesPutCastlesAndTownsOnTheirGround_data()
    {
        QTest::addColumn<int>("stage");
        QTest::addColumn<QList<QPoint>>("towns");
        QTest::addColumn<QPoint>("gcastle");
        QTest::addColumn<QPoint>("dcastle");
        QTest::newRow("stage 1") << 1 << QList<QPoint>{{7, 6}, {25, 6}, {6, 17}, {13, 26}, {24, 16}} << QPoint(6, 1) << QPoint(25, 25);
        QTest::newRow("stage 2") << 2 << QList<QPoint>{{9, 24}, {27, 25}, {22, 17}, {3, 4}, {25, 7}} << QPoint(2, 24) << QPoint(26, 1);
        QTest::newRow("stage 3") << 3 << QList<QPoint>{{6, 28}, {27, 26}, {6, 19}, {16, 20}, {3, 10}} << QPoint(26, 2) << QPoint(2, 27);
    }
    void stagesPutCastlesAndTownsOnTheirGround()
    {
        QFETCH(int, stage);
        QFETCH(QList<QPoint>, towns);
        QFETCH(QPoint, gcastle);
        QFETCH(QPoint, dcastle);
        const QList<int> kinds = readStage(path(QStringLiteral("map/stage%1.dat").arg(stage)));
        QCOMPARE(kinds.size(), 900);
        for (int k : kinds)
            QVERIFY(k >= 1 && k <= 37);
        auto at = [&](QPoint c) { return kinds[c.x() + c.y() * 30]; };
        QCOMPARE(at(gcastle), 36);
        QCOMPARE(at(dcastle), 35);
        for (QPoint t : towns)
            QCOMPARE(at(t), 37);
        // castle/town ground is used for nothing else
        int ground = 0;
        for (int k : kinds)
            ground += k >= 35;
        QCOMPARE(ground, 7);
    }

    // Each god reads as the same character from every side: seen from behind or in profile the sprite
    // carries about as much drawing (hair strands, folds, trims, the weapon) as seen from the front.
    void godsAreDrawnFromEverySide_data()
    {
        QTest::addColumn<QString>("god");
        for (const char* g : kGods)
            QTest::newRow(g) << QString::fromLatin1(g);
    }
    void godsAreDrawnFromEverySide()
    {
        QFETCH(QString, god);
        int detail[5] = {};
        for (int pose = 1; pose <= 4; ++pose)
            detail[pose] = detailOf(QImage(path(QStringLiteral("ui/%1_%2.png").arg(god).arg(pose))));
        for (int pose = 2; pose <= 4; ++pose)
            QVERIFY2(detail[pose] * 4 >= detail[1] * 3,
                     qPrintable(QStringLiteral("pose %1: %2 against %3 from the front").arg(pose).arg(detail[pose]).arg(detail[1])));
    }

    void regenerationIsByteIdentical();
    void contactSheetShowsEveryPicture();
};


// The generator knows no clock and no unseeded randomness: two runs write the same bytes, and the same
// as the build's own pictures.
void AssetsTest::regenerationIsByteIdentical()
{
    QTemporaryDir one, two;
    QVERIFY(one.isValid() && two.isValid());
    QCOMPARE(runGenerator({one.path()}), 0);
    QCOMPARE(runGenerator({two.path()}), 0);
    const QStringList files = filesBelow(one.path());
    QVERIFY(files.size() >= 126);
    QCOMPARE(filesBelow(two.path()), files);
    for (const QString& f : files) {
        const QByteArray a = contents(one.filePath(f));
        QVERIFY2(a == contents(two.filePath(f)), qPrintable(f + QStringLiteral(" differs between two runs")));
        QVERIFY2(a == contents(path(f)), qPrintable(f + QStringLiteral(" differs from the build's")));
    }
}

// The contact sheet shows every picture: at least the area of all of them, the sprites doubled.
void AssetsTest::contactSheetShowsEveryPicture()
{
    QTemporaryDir out;
    QVERIFY(out.isValid());
    const QString sheetFile = out.filePath(QStringLiteral("sheet.png"));
    QCOMPARE(runGenerator({out.filePath(QStringLiteral("art")), QStringLiteral("--contact-sheet"), sheetFile}), 0);
    const QImage sheet(sheetFile);
    QVERIFY(!sheet.isNull());
    qint64 area = 0;
    for (const QString& f : filesBelow(out.filePath(QStringLiteral("art")))) {
        const QImage img(out.filePath(QStringLiteral("art/") + f));
        if (img.isNull())
            continue;
        const int k = img.width() <= 33 && img.height() <= 33 ? 2 : 1;
        area += qint64(img.width()) * k * img.height() * k;
    }
    QVERIFY2(qint64(sheet.width()) * sheet.height() > area, qPrintable(QString::number(area)));
    // Sprites at twice their size, pixel for pixel, larger pictures at their own size, the first and the
    // last of each folder whole (so no folder is drawn over another).
    for (const char* file : {"battle/dback.bmp", "battle/nback.bmp", "map/castle1.bmp", "map/fieldchip1.bmp",
                             "ui/aboutform.png", "ui/town.png", "ui/gaea_2.png", "visual/eloredis.bmp", "visual/naldis.bmp"}) {
        const QImage pic(out.filePath(QStringLiteral("art/") + QLatin1String(file)));
        QVERIFY(!pic.isNull());
        const bool sprite = pic.width() <= 33 && pic.height() <= 33;
        QVERIFY2(appearsOn(sheet, sprite ? pic.scaled(pic.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation) : pic), file);
        if (sprite)
            QVERIFY2(!appearsOn(sheet, pic), file);
    }

    // A missing option value is refused.
    QVERIFY(runGenerator({out.filePath(QStringLiteral("art")), QStringLiteral("--contact-sheet")}) != 0);
}

QTEST_GUILESS_MAIN(AssetsTest)
#include "test_assets.moc"
