#include "platform/pictures.h"

#include "platform/program.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>

#include <cmath>

namespace tvr {

namespace {
QHash<QString, QImage>& cache()
{
    static QHash<QString, QImage> c;
    return c;
}

// A bitmap's header says how long its file is and, uncompressed, where its rows start and how many bytes
// they take. The picture reader takes a file cut short of that without complaint and leaves the rows it
// never read as whatever memory held, so the length is checked here. Empty when the file is long enough
// or is no bitmap at all (the reader judges those).
QString bitmapShortfall(QFile& file)
{
    const QByteArray h = file.read(54);
    if (h.size() < 2 || !h.startsWith("BM"))
        return QString();
    if (h.size() < 26)
        return QStringLiteral("bitmap header cut short");
    auto u16 = [&](int at) { return quint32(uchar(h[at])) | quint32(uchar(h[at + 1])) << 8; };
    auto u32 = [&](int at) { return u16(at) | u16(at + 2) << 16; };
    const qint64 size = file.size();
    const qint64 declared = u32(2);
    if (declared != 0 && size < declared)
        return QStringLiteral("file holds %1 bytes, its header says %2").arg(size).arg(declared);
    const quint32 infoSize = u32(14);
    double width = 0, height = 0, bits = 0;
    quint32 compression = 0;
    if (infoSize == 12) {
        width = u16(18);
        height = u16(20);
        bits = u16(24);
    } else if (h.size() >= 34) {
        width = qint32(u32(18));
        height = std::abs(double(qint32(u32(22))));
        bits = u16(28);
        compression = u32(30);
    } else {
        return QStringLiteral("bitmap header cut short");
    }
    if (compression != 0 && compression != 3)
        return QString(); // run-length rows have no fixed length
    const double rowBytes = std::floor((width * bits + 31) / 32) * 4;
    const double needed = double(u32(10)) + rowBytes * height;
    if (width > 0 && double(size) < needed)
        return QStringLiteral("file holds %1 bytes, its rows need %2").arg(size).arg(needed, 0, 'f', 0);
    return QString();
}

} // namespace

std::optional<QImage> loadPicture(const QString& gameName)
{
    const QString path = dataPath(gameName);
    QFile file(path);
    if (!file.exists()) {
        reportDataError(path, QStringLiteral("picture file missing"));
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        reportDataError(path, QStringLiteral("picture cannot be opened (%1)").arg(file.errorString()));
        return std::nullopt;
    }
    const QString shortfall = bitmapShortfall(file);
    if (!shortfall.isEmpty()) {
        reportDataError(path, QStringLiteral("picture cannot be read (%1)").arg(shortfall));
        return std::nullopt;
    }
    file.seek(0);
    QImageReader reader(&file);
    // Run-length bitmaps may skip pixels, which the reader then leaves as they are: read into a picture
    // cleared beforehand, so that skipped pixels are colour 0 rather than leftover memory.
    QImage img;
    const QSize size = reader.size();
    const QImage::Format format = reader.imageFormat();
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    if (!size.isEmpty() && format != QImage::Format_Invalid
        && (limit == 0 || qint64(size.width()) * size.height() * 4 <= limit)) {
        img = QImage(size, format);
        img.fill(0);
    }
    if (!reader.read(&img) || img.isNull()) {
        reportDataError(path, QStringLiteral("picture cannot be read (%1)").arg(reader.errorString()));
        return std::nullopt;
    }
    return img;
}

QImage designImage(const QString& name, QSize fallbackSize)
{
    auto it = cache().find(name);
    if (it != cache().end())
        return *it;
    const QString path = dataPath(QStringLiteral("ui/") + name + QStringLiteral(".png"));
    QImage img;
    if (QFileInfo::exists(path))
        img.load(path);
    if (img.isNull()) {
        reportDataError(path, QStringLiteral("design picture missing or unreadable"));
        img = QImage(fallbackSize, QImage::Format_ARGB32_Premultiplied);
        img.fill(QColor(24, 24, 40));
    }
    cache().insert(name, img);
    return img;
}

QPixmap designPicture(const QString& name, QSize fallbackSize)
{
    return QPixmap::fromImage(designImage(name, fallbackSize));
}

void clearPictureCache()
{
    cache().clear();
}

} // namespace tvr
