// Loading the tile sheet from any file, as a stage build does: the picture is taken whole or refused with
// its name and reason, never drawn from memory it did not read. Oracles: a refusal is reported; a picture
// taken loads the same twice over; a bitmap taken loads the same with bytes after its end (rows or colours
// it lacked would take them); the sheet is converted and its 37 tiles copied as the field does.
#include "fuzz/fuzzsupport.h"
#include "platform/pictures.h"
#include "platform/program.h"
#include "stages/stagesetup.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <cstdint>

using namespace tvr;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir folder;
    static bool started = false;
    if (!started) {
        fuzz::startApplication(true);
        QDir(folder.path()).mkpath(QStringLiteral("map"));
        setProgramFolder(folder.path());
        // Pictures whose header asks for more than this are refused before they are read, so a run is not
        // spent allocating; the limit is far above any sheet the game ships.
        QImageReader::setAllocationLimit(64);
        started = true;
    }
    const QString sheetName = QStringLiteral("\\map\\fieldchip1.bmp");
    const QString longerName = QStringLiteral("\\map\\longer.bmp");
    auto write = [](const QString& name, const QByteArray& bytes) {
        QFile f(dataPath(name));
        fuzz::expect(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size(), "the fixture is written");
    };
    const QByteArray bytes = fuzz::bytesOf(data, size);
    write(sheetName, bytes);
    reportedDataErrors().clear();
    const auto sheet = loadPicture(sheetName);
    if (!sheet) {
        fuzz::expect(reportedDataErrors().size() == 1 && reportedDataErrors().first().contains(QStringLiteral("fieldchip1.bmp")),
                     "a refused picture is reported with its name");
        return 0;
    }
    fuzz::expect(!sheet->isNull() && reportedDataErrors().isEmpty(), "a picture taken is whole and unreported");
    const auto again = loadPicture(sheetName);
    // Compared as the field draws them: an indexed picture's own comparison looks colours up past the end
    // of a short colour table.
    fuzz::expect(again && again->convertToFormat(QImage::Format_RGB32) == sheet->convertToFormat(QImage::Format_RGB32),
                 "the same file gives the same picture");
    if (bytes.startsWith("BM")) {
        // Bytes of many values, so that a row or colour read from them shows.
        static const QByteArray more = [] {
            QByteArray m(65536, '\0');
            for (int i = 0; i < m.size(); ++i)
                m[i] = char(i * 151 + 17);
            return m;
        }();
        write(longerName, bytes + more);
        const auto longer = loadPicture(longerName);
        fuzz::expect(longer && longer->convertToFormat(QImage::Format_RGB32) == sheet->convertToFormat(QImage::Format_RGB32),
                     "a bitmap taken is all in its file: bytes after its end change nothing");
    }
    if (sheet->width() < 320 || sheet->height() < 160)
        return 0;
    const QImage src = sheet->convertToFormat(QImage::Format_RGB32);
    for (int k = 1; k <= 37; ++k) {
        const QRect r = tileRect(k);
        fuzz::expect(src.rect().contains(r) && src.copy(r).size() == QSize(32, 32),
                     "every tile lies on a sheet of 320 x 160 or more");
    }
    return 0;
}
