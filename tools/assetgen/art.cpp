// Shared drawing helpers of the artwork generator (see art.h).
#include "art.h"

#include <QFileInfo>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>

namespace tvr::art {

// Supplies what the picture modules share: repeatable noise, colour arithmetic, passes over
// finished images, painted ornaments, text and file output. Texture starts at hash2, which
// valueNoise interpolates and fbm layers; stoneFill builds its blocks from these, and stoneFrame
// combines stoneFill with bevel and jewel. The sprite passes split pixels by alpha into figure and
// ground, as figureAndMask does for maskedSheet. The module list sits in a function-local static
// because Registrar objects in other source files push to it during static initialisation, in an
// order the language does not fix.
std::vector<Module>& modules()
{
    static std::vector<Module> all;
    return all;
}

std::uint64_t seedFor(const char* name)
{
    std::uint64_t h = 1469598103934665603ull;
    for (const char* c = name; *c; ++c) {
        // The cast gives bytes above 127 the same value whether char is signed or not, so seeds
        // agree across platforms.
        h ^= std::uint8_t(*c);
        h *= 1099511628211ull;
    }
    return h;
}

// Works wholly in unsigned arithmetic, where overflow wraps by definition; negative coordinates
// convert to large values and hash just as well. The same three inputs give the same result on
// every machine.
double hash2(int x, int y, std::uint32_t seed)
{
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // Keeps 24 bits and divides by 2^24, so the largest result is 16777215/16777216, just below 1.
    return double(h & 0xFFFFFF) / double(0x1000000);
}

// An S-curve whose slope is 0 at both ends, so neighbouring noise cells join without a visible
// crease. For example 0.25 becomes 0.15625, while 0, 0.5 and 1 stay put.
static double smooth(double t) { return t * t * (3.0 - 2.0 * t); }

double valueNoise(double x, double y, double scale, std::uint32_t seed, int period)
{
    const double fx = x / scale, fy = y / scale;
    // floor, not a plain cast, keeps cells evenly sized below zero: -0.5 belongs to cell -1 with
    // fraction 0.5, whereas a cast would give cell 0 and a negative fraction.
    const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
    const double tx = smooth(fx - x0), ty = smooth(fy - y0);
    auto wrap = [period](int v) {
        if (period <= 0)
            return v;
        // The remainder keeps the sign of v, so with period 4 a v of -1 gives -1 and is lifted to
        // 3.
        v %= period;
        return v < 0 ? v + period : v;
    };
    // The right and lower neighbours are wrapped after adding 1. With scale 8 and period 4, x = 28
    // lies between columns 3 and 0, which is what makes the tile's edges meet.
    const int xa = wrap(x0), xb = wrap(x0 + 1), ya = wrap(y0), yb = wrap(y0 + 1);
    const double a = hash2(xa, ya, seed), b = hash2(xb, ya, seed);
    const double c = hash2(xa, yb, seed), d = hash2(xb, yb, seed);
    return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

// Layers noise of halving cell size and halving weight, then divides by the weights actually
// added; three octaves weigh 1 + 0.5 + 0.25 = 1.75. octaves must be at least 1, or there is no
// weight to divide by.
double fbm(double x, double y, double scale, int octaves, std::uint32_t seed, int period)
{
    double sum = 0, amp = 1, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        // Each octave gets its own seed; otherwise the layers would sample the same lattice values
        // and their patterns would line up.
        sum += amp * valueNoise(x, y, scale, seed + 101u * std::uint32_t(i), period);
        norm += amp;
        amp *= 0.5;
        scale *= 0.5;
        // Cells halve in size, so their number per repeat doubles and the repeat length in pixels
        // holds: 4 cells of 8 and 8 cells of 4 are both 32.
        if (period > 0)
            period *= 2;
        // Cells smaller than a pixel would add only grain, so the sum stops early; norm holds just
        // the octaves used.
        if (scale < 1)
            break;
    }
    return sum / norm;
}

// ---------------------------------------------------------------- gods' colours

const GodLook& godLook(int god)
{
    // Row order is the god index, and the values follow the field order of GodLook: each main
    // colour before its dark partner, then trim, cape and eyes. Two swapped colours still compile.
    static const GodLook looks[6] = {
        // elore: golden hair, white-and-gold armour, blue cape
        {"elore", {250, 214, 90}, {190, 130, 30}, {255, 222, 196}, {222, 170, 140},
         {236, 236, 244}, {150, 156, 180}, {220, 170, 40}, {40, 80, 200}, {20, 36, 110}, {40, 110, 220}},
        // dish: red hair, red/orange outfit
        {"dish", {220, 40, 30}, {130, 14, 20}, {255, 220, 190}, {225, 165, 130},
         {240, 110, 30}, {160, 40, 20}, {250, 200, 60}, {200, 30, 40}, {110, 10, 24}, {230, 120, 20}},
        // gaea: brown hair, brown/green robes
        {"gaea", {110, 70, 40}, {60, 36, 20}, {236, 196, 160}, {196, 150, 115},
         {60, 120, 60}, {30, 66, 34}, {190, 150, 80}, {130, 86, 46}, {74, 46, 24}, {60, 140, 70}},
        // iguna: dark hair, purple/yellow armour
        {"iguna", {60, 50, 80}, {26, 20, 40}, {226, 186, 150}, {186, 140, 108},
         {120, 60, 170}, {60, 26, 96}, {250, 220, 40}, {80, 40, 120}, {40, 16, 70}, {240, 210, 60}},
        // nal: long blue hair, pale blue robes
        {"nal", {70, 130, 230}, {30, 60, 150}, {255, 230, 214}, {230, 186, 170},
         {190, 220, 250}, {110, 150, 210}, {240, 250, 255}, {120, 180, 240}, {60, 100, 180}, {40, 120, 220}},
        // gal: teal hair, green/teal light armour
        {"gal", {40, 170, 150}, {16, 96, 86}, {246, 210, 176}, {210, 160, 126},
         {60, 170, 110}, {24, 96, 70}, {200, 230, 230}, {30, 140, 150}, {10, 70, 80}, {30, 200, 120}},
    };
    // Replaces a bad index before the array is read. The returned reference points into static
    // storage and stays valid.
    if (god < 1 || god > 6)
        god = 1;
    return looks[god - 1];
}

// ---------------------------------------------------------------- colour helpers

QColor mix(const QColor& a, const QColor& b, double t)
{
    // Keeps the result between the two colours even when t overshoots. Alpha is blended like the
    // other channels.
    t = std::clamp(t, 0.0, 1.0);
    return QColor(clamp255(int(std::lround(a.red() + (b.red() - a.red()) * t))),
                  clamp255(int(std::lround(a.green() + (b.green() - a.green()) * t))),
                  clamp255(int(std::lround(a.blue() + (b.blue() - a.blue()) * t))),
                  clamp255(int(std::lround(a.alpha() + (b.alpha() - a.alpha()) * t))));
}

// Up to 1 the factor scales the channels; above 1 the excess is the share of white mixed in, so
// bright colours fade towards white instead of clipping. A channel of 100 becomes 50 at 0.5 and
// 139 at 1.25, and a factor of 2 or more gives white. Alpha is kept, since the white carries the
// same alpha.
QColor shade(const QColor& c, double f)
{
    if (f <= 1.0)
        return QColor(clamp255(int(std::lround(c.red() * f))), clamp255(int(std::lround(c.green() * f))),
                      clamp255(int(std::lround(c.blue() * f))), c.alpha());
    return mix(c, QColor(255, 255, 255, c.alpha()), std::min(1.0, f - 1.0));
}

// ---------------------------------------------------------------- images

QImage newImage(int w, int h, const QColor& fill)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

QImage newSprite(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32);
    // A new QImage holds uninitialised memory, so it must be cleared before anything is painted
    // over it.
    img.fill(Qt::transparent);
    return img;
}

// p must not be active yet, and the caller has to end it before img is replaced or destroyed.
void beginPainter(QPainter& p, QImage& img, bool smooth)
{
    p.begin(&img);
    p.setRenderHint(QPainter::Antialiasing, smooth);
    p.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    p.setRenderHint(QPainter::TextAntialiasing, true);
}

void outline(QImage& img, const QColor& c, bool diagonal)
{
    // Neighbours are read from this copy while img is written. Testing img itself would count
    // fresh outline pixels as figure, and the outline would spread along the scan direction. The
    // two images share memory until the first write separates them.
    const QImage src = img.convertToFormat(QImage::Format_ARGB32);
    img = src;
    const int w = src.width(), h = src.height();
    auto solid = [&](int x, int y) {
        // Positions outside the image count as empty, so a figure touching the border gets no
        // outline on that side; leave a free pixel around it.
        return x >= 0 && y >= 0 && x < w && y < h && qAlpha(src.pixel(x, y)) >= 128;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (solid(x, y))
                continue;
            bool near = solid(x - 1, y) || solid(x + 1, y) || solid(x, y - 1) || solid(x, y + 1);
            if (!near && diagonal)
                near = solid(x - 1, y - 1) || solid(x + 1, y - 1) || solid(x - 1, y + 1) || solid(x + 1, y + 1);
            if (near)
                img.setPixelColor(x, y, c);
        }
}

void hardenAlpha(QImage& img, int threshold)
{
    img = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            QRgb v = img.pixel(x, y);
            // Colour is kept and only alpha raised, so soft edge pixels at or above the threshold
            // become solid in their own colour.
            if (qAlpha(v) >= threshold)
                img.setPixel(x, y, qRgba(qRed(v), qGreen(v), qBlue(v), 255));
            else
                img.setPixel(x, y, qRgba(0, 0, 0, 0));
        }
}

void rimShade(QImage& img, double light, double dark)
{
    const QImage src = img.convertToFormat(QImage::Format_ARGB32);
    img = src;
    const int w = src.width(), h = src.height();
    // Unlike in outline, the outside of the image counts as transparent here, so figure pixels on
    // the image border are shaded as rim.
    auto clear = [&](int x, int y) {
        return x < 0 || y < 0 || x >= w || y >= h || qAlpha(src.pixel(x, y)) < 128;
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (clear(x, y))
                continue;
            QColor c = src.pixelColor(x, y);
            // Light is tested first, so in a part one pixel wide, with both sides open, the lit
            // shade wins. Reading src keeps one pixel's shading from affecting the next.
            if (clear(x - 1, y) || clear(x, y - 1))
                img.setPixelColor(x, y, shade(c, light));
            else if (clear(x + 1, y) || clear(x, y + 1))
                img.setPixelColor(x, y, shade(c, dark));
        }
}

void orderedDither(QImage& img, int levels)
{
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // With fewer than two levels there is no step to divide by, so the image stays untouched.
    if (levels < 2)
        return;
    const double step = 255.0 / (levels - 1);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            QRgb v = img.pixel(x, y);
            // Centres the matrix on zero, giving offsets from -0.46875 to +0.46875 of a step, so
            // the average brightness hardly shifts.
            const double t = (bayer[y & 3][x & 3] + 0.5) / 16.0 - 0.5;
            // With 6 levels the step is 51, and a channel of 120 sits at 2.35 steps. The offset
            // lifts it past 2.5 in 6 of the 16 cells, which become 153 while the others become
            // 102; the mean is about 121.
            auto q = [&](int c) { return clamp255(int(std::lround(std::round(c / step + t) * step))); };
            img.setPixel(x, y, qRgba(q(qRed(v)), q(qGreen(v)), q(qBlue(v)), qAlpha(v)));
        }
}

void vignette(QImage& img, double edge)
{
    const double cx = img.width() / 2.0, cy = img.height() / 2.0;
    const double maxd = std::sqrt(cx * cx + cy * cy);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const double d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy)) / maxd;
            // The darkening grows with the square of the distance, so the middle stays nearly
            // untouched. With edge 0.6, a pixel halfway to the corner keeps 0.9 of its brightness.
            const double f = 1.0 - (1.0 - edge) * d * d;
            QRgb v = img.pixel(x, y);
            img.setPixel(x, y, qRgba(clamp255(int(qRed(v) * f)), clamp255(int(qGreen(v) * f)),
                                     clamp255(int(qBlue(v) * f)), qAlpha(v)));
        }
}

// ---------------------------------------------------------------- shapes and frames

void bevel(QPainter& p, const QRect& r, const QColor& light, const QColor& dark, int width)
{
    // Saving the state gives the caller back its pen and hints.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int i = 0; i < width; ++i) {
        // Each pass moves one pixel inwards. The dark lines come second, so they own the
        // bottom-left and top-right corner pixels.
        const QRect q = r.adjusted(i, i, -i, -i);
        p.setPen(light);
        p.drawLine(q.topLeft(), q.topRight());
        p.drawLine(q.topLeft(), q.bottomLeft());
        p.setPen(dark);
        p.drawLine(q.bottomLeft(), q.bottomRight());
        p.drawLine(q.topRight(), q.bottomRight());
    }
    p.restore();
}

void stoneFill(QImage& img, const QRect& r, std::uint32_t seed, const QColor& base)
{
    // Courses of blocks 12 px high, 18..30 px long, offset every row; each block
    // has its own tone, speckle and a lit top-left / dark bottom-right edge.
    Rng rng(seed * 7919u + 17u);
    const int course = 12;
    for (int row = 0; r.top() + row * course <= r.bottom(); ++row) {
        const int y0 = r.top() + row * course;
        // Starts each course up to 20 pixels left of the area, so the vertical joints of
        // neighbouring courses seldom line up; the pixel loops cut off what lies outside r.
        int x = r.left() - rng.irange(0, 20);
        while (x <= r.right()) {
            // The order of draws from rng is part of the result: an added or moved draw changes
            // the blocks after it and so the written bytes.
            const int len = rng.irange(18, 30);
            const double tone = rng.range(0.82, 1.12);
            const QColor blockC = shade(base, tone);
            for (int yy = y0; yy < y0 + course && yy <= r.bottom(); ++yy)
                for (int xx = std::max(x, r.left()); xx < x + len && xx <= r.right(); ++xx) {
                    QColor c = blockC;
                    // Sampled at image coordinates, so the grain runs on across block borders. The
                    // tone factor stays within about 0.825 to 1.175.
                    const double n = fbm(xx, yy, 6, 3, seed) - 0.5;
                    c = shade(c, 1.0 + n * 0.35);
                    // Darkens roughly 6 pixels in 100, using a shifted seed to keep the speckle
                    // independent of the grain.
                    if (hash2(xx, yy, seed + 5) < 0.06)
                        c = shade(c, 0.8);
                    // Mortar is tested first so that joints stay unbroken where they meet a lit
                    // edge. It is shaded from base, not from the block's tone, which gives all
                    // joints one colour.
                    if (yy == y0 + course - 1 || xx == x + len - 1)
                        c = shade(base, 0.45); // mortar
                    else if (yy == y0 || xx == x)
                        c = shade(c, 1.22);
                    else if (yy == y0 + course - 2 || xx == x + len - 2)
                        c = shade(c, 0.78);
                    img.setPixelColor(xx, yy, c);
                }
            x += len;
        }
    }
}

// Meant for horizontal or vertical lines; anything not horizontal is handled as vertical. A line
// at y = 5 gets its dark companion at y = 6, a vertical one gets it one pixel to the right.
void goldLine(QPainter& p, QPoint a, QPoint b)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    const bool horizontal = a.y() == b.y();
    p.setPen(pal::goldDark);
    p.drawLine(a + QPoint(horizontal ? 0 : 1, horizontal ? 1 : 0), b + QPoint(horizontal ? 0 : 1, horizontal ? 1 : 0));
    p.setPen(pal::gold);
    p.drawLine(a, b);
    p.restore();
}

// Runs from bright through a dark band at the midpoint back to bright, like polished metal. The
// points should span the height of the lettering, because beyond them the end colours simply
// continue.
QLinearGradient goldGradient(QPointF from, QPointF to)
{
    QLinearGradient g(from, to);
    g.setColorAt(0.0, QColor(255, 246, 190));
    g.setColorAt(0.35, QColor(240, 190, 70));
    g.setColorAt(0.5, QColor(150, 96, 20));
    g.setColorAt(0.65, QColor(230, 170, 60));
    g.setColorAt(1.0, QColor(255, 232, 150));
    return g;
}

void jewel(QPainter& p, double cx, double cy, double r, const QColor& c)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // The gradient's centre sits towards the top left, so the stone looks lit from there. The far
    // rim is about 1.49 r away, past the 1.4 r reach, and therefore gets the full dark shade.
    QRadialGradient g(QPointF(cx - r * 0.35, cy - r * 0.35), r * 1.4);
    g.setColorAt(0, shade(c, 1.7));
    g.setColorAt(0.35, c);
    g.setColorAt(1, shade(c, 0.35));
    p.setPen(QPen(pal::goldDark, 1));
    p.setBrush(g);
    p.drawEllipse(QPointF(cx, cy), r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QPointF(cx - r * 0.35, cy - r * 0.35), r * 0.28, r * 0.28);
    p.restore();
}

void stoneFrame(QImage& img, const QRect& r, int thickness, std::uint32_t seed)
{
    const int t = thickness;
    // Stone on the four sides only; the inside stays as the caller painted it.
    stoneFill(img, QRect(r.left(), r.top(), r.width(), t), seed);
    // QRect::bottom() is the last row inside, hence the +1: with rows 0 to 99 and thickness 8, the
    // strip covers 92 to 99.
    stoneFill(img, QRect(r.left(), r.bottom() - t + 1, r.width(), t), seed + 1);
    // The side strips start below the top strip and end above the bottom one, so corners are not
    // filled twice. Each side has its own seed, so no two repeat the same blocks.
    stoneFill(img, QRect(r.left(), r.top() + t, t, r.height() - 2 * t), seed + 2);
    stoneFill(img, QRect(r.right() - t + 1, r.top() + t, t, r.height() - 2 * t), seed + 3);
    // stoneFill writes pixels directly into img, so the painter is opened only after the fills are
    // done.
    QPainter p;
    beginPainter(p, img, false);
    // outer dark edge, a lit bevel, gold rule framing the opening
    bevel(p, r, pal::stoneLight, pal::ink, 1);
    p.setPen(pal::ink);
    p.setBrush(Qt::NoBrush);
    // With a one-pixel pen drawRect covers one pixel more than the rectangle's width and height;
    // the reduction keeps the line inside r.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    const QRect in = r.adjusted(t, t, -t, -t);
    // The rules reach 3 pixels out from the opening, so they need a border of at least 4. Thinner
    // frames get a single gold line.
    if (t >= 4) {
        const QRect g1 = in.adjusted(-2, -2, 1, 1);
        p.setPen(pal::goldDark);
        p.drawRect(g1.adjusted(0, 0, 0, 0));
        p.setPen(pal::gold);
        // The same rectangle moved up and left by one, so gold shows outside the dark rule at the
        // top and left. The ink line drawn last covers most of its right and bottom sides.
        p.drawRect(g1.adjusted(-1, -1, -1, -1));
        p.setPen(pal::goldLight);
        p.drawLine(g1.topLeft() + QPoint(-1, -1), g1.topRight() + QPoint(-1, -1));
        p.setPen(pal::ink);
        p.drawRect(in.adjusted(-1, -1, 0, 0));
    } else {
        p.setPen(pal::gold);
        p.drawRect(in.adjusted(-1, -1, 0, 0));
    }
    if (t >= 7) {
        // gold studs with a small jewel in each corner
        const double s = t / 2.0;
        // The +1 makes opposite studs symmetric: for a width of 100 from x = 0 and thickness 10,
        // the centres lie at 5 and 95.
        const QPointF cs[4] = {QPointF(r.left() + s, r.top() + s), QPointF(r.right() + 1 - s, r.top() + s),
                               QPointF(r.left() + s, r.bottom() + 1 - s), QPointF(r.right() + 1 - s, r.bottom() + 1 - s)};
        for (const QPointF& c : cs) {
            p.setRenderHint(QPainter::Antialiasing, true);
            QRadialGradient g(c - QPointF(1, 1), s);
            g.setColorAt(0, pal::goldLight);
            g.setColorAt(0.6, pal::gold);
            g.setColorAt(1, pal::goldDark);
            p.setPen(QPen(pal::ink, 1));
            p.setBrush(g);
            p.drawEllipse(c, s - 0.5, s - 0.5);
            if (t >= 10)
                jewel(p, c.x(), c.y(), s * 0.45, pal::ruby);
        }
    }
    p.end();
}

// ---------------------------------------------------------------- text

QFont font(Face face, int pixelSize, bool bold)
{
    QFont f;
    switch (face) {
    case Face::Gothic:
        f = QFont(QStringLiteral("VL PGothic"));
        // Qt goes down this list when a family is not installed or lacks a character, so lettering
        // can differ with the fonts on the build machine.
        f.setFamilies({QStringLiteral("VL PGothic"), QStringLiteral("IPAPGothic"), QStringLiteral("DejaVu Sans")});
        break;
    case Face::Rounded:
        f = QFont(QStringLiteral("Motoya L Maruberi"));
        f.setFamilies({QStringLiteral("Motoya L Maruberi"), QStringLiteral("VL PGothic")});
        break;
    case Face::Serif:
        f = QFont(QStringLiteral("DejaVu Serif"));
        f.setFamilies({QStringLiteral("DejaVu Serif"), QStringLiteral("IPAPMincho"), QStringLiteral("VL PGothic")});
        break;
    case Face::Sans:
        f = QFont(QStringLiteral("DejaVu Sans"));
        f.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("VL PGothic")});
        break;
    }
    // Pixels rather than points, so the size does not depend on the screen resolution.
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// Uses the font already set on p. Shadow, outline and fill are painted in that order, each over
// the last, and an outline colour with alpha 0 skips the outline.
void drawText(QPainter& p, const QRect& r, int flags, const QString& text, const QColor& fill,
              const QColor& outlineColor, bool shadow)
{
    p.save();
    if (shadow) {
        p.setPen(QColor(0, 0, 0, 160));
        p.drawText(r.translated(2, 2), flags, text);
    }
    if (outlineColor.alpha() > 0) {
        p.setPen(outlineColor);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (dx || dy)
                    p.drawText(r.translated(dx, dy), flags, text);
    }
    p.setPen(fill);
    p.drawText(r, flags, text);
    p.restore();
}

void drawFancyText(QPainter& p, const QRect& r, int flags, const QString& text, const QBrush& fill,
                   const QColor& outlineColor, int outlineWidth)
{
    // Lay the text out once to find where drawText would put it, then paint it as a path.
    const QFontMetricsF fm(p.font());
    const QRectF br = fm.boundingRect(QRectF(r), flags, text);
    QPainterPath path;
    // addText wants the baseline, not the top, so the ascent is added: a box top of 10 and an
    // ascent of 15 give a baseline of 25. It lays out one line, so wrapping flags do not wrap the
    // path.
    path.addText(QPointF(br.left(), br.top() + fm.ascent()), p.font(), text);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    if (outlineWidth > 0) {
        // A stroke is centred on the letter's contour, so the pen is twice the wanted width; the
        // fill then covers the inner half and outlineWidth pixels remain outside.
        p.setPen(QPen(outlineColor, outlineWidth * 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

// ---------------------------------------------------------------- figures with masks

void figureAndMask(const QImage& figure, QImage& picture, QImage& mask, int threshold)
{
    const QImage f = figure.convertToFormat(QImage::Format_ARGB32);
    picture = QImage(f.size(), QImage::Format_RGB32);
    mask = QImage(f.size(), QImage::Format_RGB32);
    for (int y = 0; y < f.height(); ++y)
        for (int x = 0; x < f.width(); ++x) {
            const QRgb v = f.pixel(x, y);
            // Pixels at or above the threshold lose their alpha and keep their full colour;
            // nothing is blended with the ground, so picture and mask agree pixel for pixel.
            if (qAlpha(v) >= threshold) {
                // the figure itself: opaque, never pure white, so the mask rule stays exact
                int r = qRed(v), g = qGreen(v), b = qBlue(v);
                if (r == 255 && g == 255 && b == 255)
                    b = 254;
                picture.setPixel(x, y, qRgb(r, g, b));
                mask.setPixel(x, y, qRgb(0, 0, 0));
            } else {
                picture.setPixel(x, y, qRgb(255, 255, 255));
                mask.setPixel(x, y, qRgb(255, 255, 255));
            }
        }
}

QImage maskedSheet(const QImage& figure, int threshold)
{
    QImage pic, mask;
    figureAndMask(figure, pic, mask, threshold);
    // Left unfilled because the two halves cover it entirely. For a figure 90 wide the sheet is
    // 180 wide and the mask starts at x = 90.
    QImage sheet(figure.width() * 2, figure.height(), QImage::Format_RGB32);
    QPainter p(&sheet);
    p.drawImage(0, 0, pic);
    p.drawImage(figure.width(), 0, mask);
    p.end();
    return sheet;
}

// ---------------------------------------------------------------- files

static void makeParent(const QString& path)
{
    // Creates missing parent folders too and accepts existing ones. The result is not passed on; a
    // failure shows when the save that follows returns false.
    QDir().mkpath(QFileInfo(path).absolutePath());
}

bool saveBmp24(const QImage& img, const QString& path)
{
    makeParent(path);
    // The conversion to three bytes per pixel makes Qt write a 24-bit file; alpha is dropped.
    return img.convertToFormat(QImage::Format_RGB888).save(path, "BMP");
}

bool savePng(const QImage& img, const QString& path)
{
    makeParent(path);
    return img.save(path, "PNG");
}

QDir subdir(const QDir& outRoot, const QString& sub)
{
    outRoot.mkpath(sub);
    return QDir(outRoot.filePath(sub));
}

} // namespace tvr::art
