#include "platform/pictures.h"

#include "platform/program.h"

#include <QFileInfo>
#include <QHash>
#include <QImageReader>

namespace tvr {

namespace {
QHash<QString, QImage>& cache()
{
    static QHash<QString, QImage> c;
    return c;
}
}

std::optional<QImage> loadPicture(const QString& gameName)
{
    const QString path = dataPath(gameName);
    if (!QFileInfo::exists(path)) {
        reportDataError(path, QStringLiteral("picture file missing"));
        return std::nullopt;
    }
    QImageReader reader(path);
    QImage img = reader.read();
    if (img.isNull()) {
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
