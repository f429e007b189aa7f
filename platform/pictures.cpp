#include "platform/pictures.h"

#include "platform/program.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>

#include <climits>

namespace tvr {

namespace {
QHash<QString, QImage>& cache()
{
    static QHash<QString, QImage> c;
    return c;
}

// What the picture reader will allocate for a bitmap, so that it can be cleared beforehand.
struct BitmapPicture {
    QSize size;
    QImage::Format format = QImage::Format_Invalid;
};

// A run-length picture's rows, walked as the reader decodes them (runs are cut at the end of the bottom
// row, and the bytes a cut run takes follow the cut count). The reader stops quietly where the file ends,
// keeping what it never read, and takes an unread byte as a run's colour; the rows must come to their end
// inside the file.
QString runLengthShortfall(const QByteArray& b, qint64 at, qint64 width, qint64 height, bool nibbles)
{
    const qint64 size = b.size();
    const qint64 bytesPerLine = (width + 3) / 4 * 4;
    const qint64 rowEnd = (height - 1) * bytesPerLine + width;
    qint64 p = (height - 1) * bytesPerLine, x = 0, y = 0;
    const QString cut = QStringLiteral("file holds %1 bytes, its run-length rows go on past its end").arg(size);
    while (y < height) {
        if (size - at < 2)
            return cut;
        const int count = uchar(b[at]);
        const int op = uchar(b[at + 1]);
        at += 2;
        if (count != 0) { // a run of one colour (or a pair of them)
            const qint64 n = qMin<qint64>(count, rowEnd - p);
            x += n;
            p += n;
        } else if (op == 1) { // the end of the picture
            return QString();
        } else if (op == 0) { // the end of a row
            x = 0;
            ++y;
            p = (height - y - 1) * bytesPerLine;
        } else if (op == 2) { // a jump right and up
            if (size - at < 2)
                return cut;
            x = qMin(x + uchar(b[at]), width - 1);
            y = qMin(y + uchar(b[at + 1]), height - 1);
            at += 2;
            p = (height - y - 1) * bytesPerLine + x;
        } else { // pixels given one by one, padded to two bytes
            const qint64 n = qMin<qint64>(op, rowEnd - p);
            const qint64 bytes = nibbles ? n / 2 + (n & 1) + ((((n & 3) + 1) & 2) == 2) : n + (n & 1);
            if (size - at < bytes)
                return cut;
            at += bytes;
            x += n;
            p += n;
        }
    }
    return QString();
}

// A bitmap's header says where its rows start and how many bytes they take. The picture reader takes a
// file cut short of that without complaint and leaves the rows it never read as whatever memory held, so
// the header is read here as the reader reads it: the 40, 64, 108 and 124-byte headers as such, any other
// size as the 12-byte one (width and height in 16 signed bits); a negative height is a picture stored top
// row first. Empty when the file holds its rows, or when the reader refuses the header itself; for a header
// it takes, `picture` says what it will allocate.
QString bitmapShortfall(const QByteArray& b, BitmapPicture* picture)
{
    const qint64 size = b.size();
    auto u16 = [&](qint64 at) { return at + 2 <= size ? quint32(uchar(b[at])) | quint32(uchar(b[at + 1])) << 8 : 0u; };
    auto u32 = [&](qint64 at) { return u16(at) | u16(at + 2) << 16; };
    const qint64 declared = u32(2);
    if (declared != 0 && size < declared)
        return QStringLiteral("file holds %1 bytes, its header says %2").arg(size).arg(declared);
    const qint32 infoSize = qint32(u32(14));
    const bool full = infoSize == 40 || infoSize == 64 || infoSize == 108 || infoSize == 124;
    const qint64 headerEnd = 14 + (!full ? 12 : infoSize == 64 ? 40 : infoSize);
    if (size < headerEnd)
        return QStringLiteral("bitmap header cut short");
    const qint64 width = full ? qint32(u32(18)) : qint16(u16(18));
    const qint64 height = full ? qint32(u32(22)) : qint16(u16(20));
    const int bits = int(full ? u16(28) : u16(24));
    const qint32 compression = full ? qint32(u32(30)) : 0;
    const bool fields = compression == 3 && (bits == 16 || bits == 32);
    const bool runLength = (compression == 1 && bits == 8) || (compression == 2 && bits == 4);
    if (width <= 0 || height == 0 || (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        || (compression != 0 && !fields && !runLength))
        return QString(); // the reader refuses these
    // The reader goes on at the end of the header as its size says (where it stays, for a size before the
    // file's start), past the bit fields of a 40 or 64-byte header and the colour table, and starts on the
    // rows there or at the header's row offset, whichever is later.
    qint64 at = 14 + qint64(infoSize) >= 0 ? 14 + qint64(infoSize) : headerEnd;
    if (fields && infoSize < 108)
        at += 12;
    if (bits <= 8) {
        const qint32 used = full ? qint32(u32(46)) : 0;
        const qint64 colours = used != 0 ? used : 1 << bits;
        if (colours < 1 || colours > 256)
            return QString();
        at += colours * (infoSize == 12 ? 3 : 4);
        if (size < at)
            return QStringLiteral("file holds %1 bytes, its colour table needs %2").arg(size).arg(at);
    }
    const qint64 offset = qint32(u32(10));
    if (offset > at)
        at = offset;
    const qint64 rows = qAbs(height);
    const quint32 alpha = infoSize >= 108 ? u32(66) : 0;
    picture->size = QSize(int(width), int(qMin<qint64>(rows, INT_MAX)));
    picture->format = bits == 1 ? QImage::Format_Mono
        : bits <= 8             ? QImage::Format_Indexed8
        : alpha != 0 && (fields || (compression == 0 && bits == 32 && alpha == 0xff000000u)) ? QImage::Format_ARGB32
                                                                                             : QImage::Format_RGB32;
    if (runLength)
        return runLengthShortfall(b, at, width, rows, bits == 4);
    const quint64 rowBytes = (quint64(width) * quint64(bits) + 31) / 32 * 4;
    const quint64 needed = quint64(at) + rowBytes * quint64(rows);
    if (quint64(size) < needed)
        return QStringLiteral("file holds %1 bytes, its rows need %2").arg(size).arg(needed);
    return QString();
}

// A picture of the reader's own size and kind, cleared, for it to read into: what it leaves out is then
// colour 0 rather than leftover memory. None beyond the reader's allocation limit (which it then refuses).
QImage clearedPicture(QSize size, QImage::Format format)
{
    if (size.isEmpty() || format == QImage::Format_Invalid)
        return QImage();
    const qint64 bytesPerLine = (qint64(size.width()) * QImage::toPixelFormat(format).bitsPerPixel() + 31) / 32 * 4;
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    if (limit != 0 && bytesPerLine * size.height() > limit)
        return QImage();
    QImage img(size, format);
    img.fill(0);
    return img;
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
    // Run-length bitmaps may skip pixels, which the reader then leaves as they are: a bitmap is read into a
    // picture cleared beforehand, of the size and kind the reader will allocate, top-down ones included.
    BitmapPicture bitmap;
    if (file.peek(2) == "BM") {
        const QString shortfall = bitmapShortfall(file.readAll(), &bitmap);
        if (!shortfall.isEmpty()) {
            reportDataError(path, QStringLiteral("picture cannot be read (%1)").arg(shortfall));
            return std::nullopt;
        }
        file.seek(0);
    }
    QImageReader reader(&file);
    QImage img = bitmap.format != QImage::Format_Invalid ? clearedPicture(bitmap.size, bitmap.format)
                                                         : clearedPicture(reader.size(), reader.imageFormat());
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
