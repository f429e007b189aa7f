// The contact sheet: every picture below an output folder on one PNG, grouped by folder, each with its
// file name under it, so the whole of the game's artwork can be looked over at once. The 32 x 32 sprites
// are shown at twice their size (pixel for pixel) and on a checkerboard, so their outline reads.
#include "contact_sheet.h"

#include "art.h"

#include <QFontMetrics>


#include <algorithm>

namespace tvr::art {
namespace {

struct Tile {
    QString name;
    QImage img; // as shown: scaled already
};

// The folders the generator paints into (the build folder holds much else).
const QStringList kArtFolders{QStringLiteral("battle"), QStringLiteral("map"), QStringLiteral("ui"), QStringLiteral("visual")};

constexpr int kSpriteSize = 33; // the map and scene sprites, and the battle window's 33 x 33 boss pictures
constexpr int kSheetWidth = 1480;
constexpr int kGap = 10;
constexpr int kCaption = 16;
constexpr int kHeading = 30;

QImage checkerboard(QSize s)
{
    QImage img(s, QImage::Format_RGB32);
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            img.setPixel(x, y, ((x / 8 + y / 8) & 1) ? qRgb(96, 104, 96) : qRgb(126, 136, 126));
    return img;
}

Tile tileOf(const QString& name, const QImage& raw)
{
    QImage img = raw.convertToFormat(QImage::Format_ARGB32);
    if (img.width() <= kSpriteSize && img.height() <= kSpriteSize)
        img = img.scaled(img.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (img.width() > kSheetWidth - 2 * kGap)
        img = img.scaledToWidth(kSheetWidth - 2 * kGap, Qt::SmoothTransformation);
    if (img.hasAlphaChannel()) {
        QImage ground = checkerboard(img.size());
        QPainter p(&ground);
        p.drawImage(0, 0, img);
        p.end();
        img = ground;
    }
    return {name, img};
}

// Folders in name order, each with its pictures in name order.
std::vector<std::pair<QString, std::vector<Tile>>> collect(const QDir& root)
{
    std::vector<std::pair<QString, std::vector<Tile>>> groups;
    for (const QString& folder : kArtFolders) {
        const QDir dir(root.filePath(folder));
        std::vector<Tile> tiles;
        for (const QString& file : dir.entryList({QStringLiteral("*.png"), QStringLiteral("*.bmp")}, QDir::Files, QDir::Name)) {
            const QImage img(dir.filePath(file));
            if (!img.isNull())
                tiles.push_back(tileOf(file, img));
        }
        if (!tiles.empty())
            groups.emplace_back(folder, std::move(tiles));
    }
    return groups;
}

// Lays the tiles out in rows; with `paint` null it only measures and returns the height.
int layOut(const std::vector<std::pair<QString, std::vector<Tile>>>& groups, QPainter* paint)
{
    int y = kGap;
    for (const auto& [folder, tiles] : groups) {
        if (paint) {
            paint->setFont(font(Face::Sans, 18, true));
            paint->setPen(pal::goldLight);
            paint->drawText(QRect(kGap, y, kSheetWidth - 2 * kGap, kHeading - 6), Qt::AlignLeft | Qt::AlignVCenter,
                            folder + QStringLiteral("/"));
            paint->fillRect(QRect(kGap, y + kHeading - 4, kSheetWidth - 2 * kGap, 1), pal::gold);
        }
        y += kHeading;
        int x = kGap, rowHeight = 0;
        const QFontMetrics captions(font(Face::Sans, 10));
        for (const Tile& t : tiles) {
            const int w = std::max(t.img.width(), captions.horizontalAdvance(t.name) + 4);
            if (x + w > kSheetWidth - kGap && x > kGap) {
                x = kGap;
                y += rowHeight + kCaption + kGap;
                rowHeight = 0;
            }
            if (paint) {
                paint->drawImage(x + (w - t.img.width()) / 2, y, t.img);
                paint->setFont(font(Face::Sans, 10));
                paint->setPen(pal::textWhite);
                paint->drawText(QRect(x, y + t.img.height() + 1, w, kCaption - 2), Qt::AlignHCenter | Qt::AlignTop,
                                t.name);
            }
            rowHeight = std::max(rowHeight, t.img.height());
            x += w + kGap;
        }
        y += rowHeight + kCaption + 2 * kGap;
    }
    return y;
}

} // namespace

bool writeContactSheet(const QDir& root, const QString& file)
{
    const auto groups = collect(root);
    if (groups.empty())
        return false;
    QImage sheet(kSheetWidth, layOut(groups, nullptr), QImage::Format_RGB32);
    sheet.fill(pal::stoneDark);
    QPainter p(&sheet);
    layOut(groups, &p);
    p.end();
    return sheet.save(file, "PNG");
}

} // namespace tvr::art
