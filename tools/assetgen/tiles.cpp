// Terrain tiles of the field map: map/fieldchip1.bmp, 37 tiles of 32x32.
//
// Sheet layout (the stage builder reads it this way): kinds 1-10 on row 0,
// 11-16 on row 1, 17-26 on row 2, 27-32 on row 3, 33-37 on row 4.
//
// Kinds (the movement delays and battle backgrounds are chosen to match):
//   1 grassland            2 meadow with flowers   3 light meadow grass
//   4-12 mountain range, a 3x3 set that joins:  4 top-left   5 top    6 top-right
//                                               7 left       8 inner  9 right
//                                              10 bottom-left 11 bottom 12 bottom-right
//  13 sandy shore         14 dry ground          15 river (flowing left-right)
//  16 river (flowing top-bottom)
//  17 broadleaf forest    18 pine forest         19 mixed forest
//  20 broadleaf grove     21 pine grove          22 old deep forest
//  23 high snowy peak     24 twin rocky peaks    25 hills    26 crag
//  27 road left-right     28 road top-bottom
//  29 road corner right+down   30 road corner left+down
//  31 road corner right+up     32 road corner left+up
//  33 wasteland           34 wooden bridge (a top-bottom road over a left-right river)
//  35 cobbled square      36 castle flagstones   37 town cobbles
//
// Every texture is a function of the pixel's place inside its tile with a period
// of 32, so a tile repeats without a seam, and tiles that share a ground (grass,
// forest floor, rock, cobbles) meet without one.
#include "art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace tvr::art {
namespace {

// The period of every texture. Some code relies on 32 without using T: the & 31 masks in thash,
// river and wasteland, the clamp in get, and the row offsets in sheetPos. A new size would have to
// change in all of them, and the masks work only for a power of two.
constexpr int T = 32;

// Picks one of the shades, listed dark to light, without blending. The cap at 0.999 keeps t = 1
// inside the list: five shades give 4.995, so index 4. Callers lean on the clamp and pass light
// sums that run below 0 or above 1. The list must not be empty.
QColor ramp(const std::vector<QColor>& shades, double t)
{
    t = std::clamp(t, 0.0, 0.999);
    return shades[std::size_t(t * shades.size())];
}

// Clips instead of wrapping, so trees, tufts and cracks may hang over the tile's border and simply
// lose the pixels outside.
void put(QImage& img, int x, int y, const QColor& c)
{
    if (x >= 0 && y >= 0 && x < img.width() && y < img.height())
        img.setPixelColor(x, y, c);
}

// Reads outside the tile return the nearest border pixel, unlike put, which drops writes there.
QColor get(const QImage& img, int x, int y) { return img.pixelColor(std::clamp(x, 0, 31), std::clamp(y, 0, 31)); }

// The last argument is the number of noise cells across a tile, for example 32 / 8 = 4. The scale
// has to divide 32 exactly, as 2, 4, 8 and 16 do here, or the cast to int cuts the count and the
// noise no longer closes at the tile's border.
double tnoise(int x, int y, double scale, std::uint32_t seed, int oct = 3)
{
    return fbm(x, y, scale, oct, seed, int(T / scale));
}

// The masks also wrap negative coordinates: y = -1 reads row 31. That lets grassAt look one pixel
// up from row 0 and find the bottom row of the tile above.
double thash(int x, int y, std::uint32_t seed) { return hash2(x & 31, y & 31, seed); }

// ---------------------------------------------------------------- grounds

const std::vector<QColor> kGrass = {{34, 92, 30}, {44, 112, 36}, {58, 132, 42}, {72, 150, 50}, {92, 168, 60}};

// The default seed gives every caller the same grass at the same pixel, which is what lets roads,
// rivers, mountains and groves meet the plain. The dark foot of a blade is found by asking the
// hash about the pixel above, so no pixel depends on what is already painted. Where both tests
// hit, the lit blade wins.
QColor grassAt(int x, int y, std::uint32_t seed = 11)
{
    const double n = tnoise(x, y, 8, seed) * 0.75 + tnoise(x, y, 4, seed + 3, 1) * 0.25;
    // For n from 0 to 1 the ramp gets 0.15 to 0.95, which still reaches both ends of the five
    // shades: 0.75 gives index 0 and 4.75 gives index 4.
    QColor c = ramp(kGrass, 0.15 + n * 0.8);
    // blades: a lit pixel with a dark one under it
    if (thash(x, y, seed + 9) < 0.07)
        c = kGrass[4];
    else if (thash(x, y - 1, seed + 9) < 0.07)
        c = kGrass[0];
    return c;
}

// A new tile with every pixel painted colourAt(x, y).
template <class ColourAt>
QImage tileOf(ColourAt colourAt)
{
    QImage t = newImage(T, T, Qt::black);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x)
            t.setPixelColor(x, y, colourAt(x, y));
    return t;
}

// The plain's grass over the whole tile, the ground most tiles start from.
QImage grassTile()
{
    // The lambda is needed because it fills in grassAt's default seed; a plain pointer to the
    // function would demand all three arguments.
    return tileOf([](int x, int y) { return grassAt(x, y); });
}

// Takes no seed, so the four dense forest kinds share one floor and can stand side by side.
QColor forestFloorAt(int x, int y)
{
    static const std::vector<QColor> floor = {{14, 40, 18}, {20, 52, 22}, {28, 64, 26}, {36, 78, 30}};
    return ramp(floor, tnoise(x, y, 8, 41));
}

QColor rockAt(int x, int y)
{
    static const std::vector<QColor> rock = {{70, 58, 46}, {92, 76, 58}, {112, 94, 72}, {132, 114, 88}, {150, 134, 104}};
    double n = tnoise(x, y, 8, 77) * 0.7 + tnoise(x, y, 2, 78, 1) * 0.3;
    // faint strata
    n += 0.08 * std::sin((y + tnoise(x, y, 16, 79, 1) * 6) * 1.6);
    // The strata term swings n by 0.08 either way, with a band about every four rows (2 pi / 1.6),
    // bent by the slow noise. It may leave the range 0 to 1, which the clamp in ramp absorbs.
    return ramp(rock, n);
}

QColor sandAt(int x, int y)
{
    static const std::vector<QColor> sand = {{176, 150, 96}, {200, 176, 116}, {218, 196, 136}, {232, 214, 158}};
    // The smooth noise makes broad patches and the per-pixel hash adds grain; the weights 0.7 and
    // 0.3 sum to 1, so the mix keeps the range of its parts.
    QColor c = ramp(sand, tnoise(x, y, 8, 55) * 0.7 + thash(x, y, 56) * 0.3);
    if (thash(x, y, 57) < 0.025)
        c = QColor(140, 120, 90); // pebble
    return c;
}

QColor dirtAt(int x, int y)
{
    static const std::vector<QColor> dirt = {{118, 86, 50}, {142, 106, 64}, {164, 126, 80}, {182, 146, 96}};
    QColor c = ramp(dirt, tnoise(x, y, 4, 61, 2) * 0.8 + thash(x, y, 62) * 0.2);
    // Dark and light specks use separate seeds, and the light one is tested only where the dark
    // one failed, so a pixel never has to be both.
    if (thash(x, y, 63) < 0.03)
        c = QColor(96, 70, 42);
    else if (thash(x, y, 64) < 0.03)
        c = QColor(200, 170, 120);
    return c;
}

// ---------------------------------------------------------------- trees, peaks

void broadleafTree(QImage& t, int cx, int cy, int r, std::uint32_t seed, bool autumnTint = false)
{
    // trunk
    for (int y = cy + r - 2; y <= cy + r + 2; ++y)
        for (int x = cx - 1; x <= cx + 1; ++x)
            put(t, x, y, x == cx + 1 ? QColor(60, 36, 18) : QColor(96, 62, 30));
    // Two dark pixels either side of the trunk's foot set it on the ground. Trunk and foot are
    // painted before the crown, which then covers the upper end of the trunk.
    put(t, cx - 2, cy + r + 2, QColor(10, 30, 12, 255));
    put(t, cx + 2, cy + r + 2, QColor(10, 30, 12));
    std::vector<QColor> leaf = {{14, 54, 20}, {26, 84, 28}, {40, 112, 36}, {62, 140, 44}, {104, 176, 64}};
    if (autumnTint)
        leaf = {{30, 54, 16}, {54, 86, 22}, {84, 112, 30}, {118, 140, 40}, {170, 178, 70}};
    // The box reaches one pixel past the radius because the wobble can pull a pixel in by up to
    // 0.4: with the limit of r + 0.5, leaves may sit as far as r + 0.9 from the centre.
    for (int y = cy - r - 1; y <= cy + r + 1; ++y)
        for (int x = cx - r - 1; x <= cx + r + 1; ++x) {
            // Stretching dy by 1.1 makes the crown slightly wider than tall.
            const double dx = x - cx, dy = (y - cy) * 1.1;
            const double wob = (hash2(x, y, seed) - 0.5) * 1.6;
            const double d = std::sqrt(dx * dx + dy * dy) + wob * 0.5;
            if (d > r + 0.5)
                continue;
            // The outermost pixel or so of the crown becomes a dark outline. It follows the same
            // wobbled distance as the cut above, so the ragged edge stays outlined all round.
            if (d > r - 0.6) {
                put(t, x, y, QColor(8, 28, 10));
                continue;
            }
            // light from the top-left, with leafy clumps
            double l = 0.55 - (dx + dy) / (2.6 * r) + (hash2(x / 2, y / 2, seed + 1) - 0.5) * 0.35;
            // Deepens the shadow just inside the lower right rim. With r = 6 and no clump noise,
            // dx = dy = -3 gives l = 0.93, the lightest leaf; dx = dy = 3 gives 0.17, and this
            // step takes it below 0, where ramp holds it at the darkest.
            if (d > r - 2 && (dx + dy) > 0)
                l -= 0.25;
            put(t, x, y, ramp(leaf, l));
        }
}

// The trunk covers columns cx and cx + 1, so the tree is symmetric about cx + 0.5. The trunk's
// lowest row is by, and h is the height of the crown above it; h must be positive, because the
// position within the crown is divided by it.
void pineTree(QImage& t, int cx, int by, int h, std::uint32_t seed)
{
    const std::vector<QColor> needle = {{8, 36, 24}, {14, 56, 34}, {22, 78, 44}, {40, 104, 58}, {70, 136, 80}};
    // trunk
    for (int y = by - 2; y <= by; ++y) {
        put(t, cx, y, QColor(90, 56, 28));
        put(t, cx + 1, y, QColor(56, 32, 16));
    }
    // With by = 13 and h = 11 the crown starts at row 0 and the tip falls on row -1, where put
    // drops it.
    const int top = by - 2 - h;
    for (int y = top; y <= by - 2; ++y) {
        const double f = double(y - top) / h;
        // three tiers: width grows in steps
        const double tier = std::fmod(f * 3.0, 1.0);
        // The width grows with f, but the tier factor climbs from 0.7 towards 1 and falls back at
        // each new tier, which makes the notched outline. With h = 12, row 7 of the crown has w =
        // 3.46 and row 8, where the third tier starts, only 3.13.
        const double w = 1.0 + f * h * 0.38 * (0.7 + 0.3 * tier);
        for (int x = int(std::floor(cx - w)); x <= int(std::ceil(cx + 1 + w)); ++x) {
            const double dx = x - (cx + 0.5);
            if (std::abs(dx) > w + 0.5)
                continue;
            if (std::abs(dx) > w - 0.6) {
                put(t, x, y, QColor(6, 24, 14));
                continue;
            }
            // Light falls from the left, and each tier darkens towards its lower edge, so the next
            // tier starts brighter and the steps stand apart.
            double l = 0.6 - dx / (2.2 * (w + 1)) - tier * 0.25 + (hash2(x, y, seed) - 0.5) * 0.2;
            put(t, x, y, ramp(needle, l));
        }
    }
    put(t, cx, top - 1, QColor(6, 24, 14));
    put(t, cx + 1, top - 1, QColor(6, 24, 14));
}

// All values are in tile pixels, with y growing downward. The base line by must lie below the apex
// ay, since drawPeak divides by their difference.
struct Peak {
    double ax, ay, hw, by; // apex, half width at the base, base line
};

// Works row by row: f runs from 0 at the apex to 1 at the base and sets the half width. Each row
// is split at a ridge line into a lit left and a dark right face. Snow, outline and ridge accent
// then replace or adjust that colour in this order, so the outline also shows through snow.
void drawPeak(QImage& t, const Peak& pk, bool snowy, bool grey, std::uint32_t seed)
{
    std::vector<QColor> lit = {{120, 98, 72}, {150, 124, 92}, {176, 150, 112}, {198, 176, 136}};
    std::vector<QColor> dark = {{58, 44, 36}, {76, 60, 46}, {96, 78, 58}};
    if (grey) {
        lit = {{110, 112, 124}, {138, 140, 152}, {164, 166, 178}, {190, 192, 204}};
        dark = {{48, 50, 62}, {66, 68, 82}, {86, 88, 102}};
    }
    const double hgt = pk.by - pk.ay;
    for (int y = int(pk.ay); y <= int(pk.by); ++y) {
        const double f = (y - pk.ay) / hgt;
        const double w = f * pk.hw;
        // ridge wanders a little
        const double ridge = pk.ax + (hash2(0, y / 3, seed) - 0.5) * 1.5 * f + f * 1.5;
        // The extra pixel on each side leaves room for the ragged edge, which can reach 0.6 beyond
        // w.
        for (int x = int(std::floor(pk.ax - w - 1)); x <= int(std::ceil(pk.ax + w + 1)); ++x) {
            const double dx = x - pk.ax;
            const double edge = w + (hash2(x, y, seed + 3) - 0.5) * 1.2;
            if (std::abs(dx) > edge)
                continue;
            // setPixelColor does not clip as put does, and peaks do pass the border: the left twin
            // peak has its apex at x = 10 and a half width of 10.
            if (x < 0 || x >= T || y < 0 || y >= T)
                continue;
            QColor c;
            const bool right = x > ridge;
            const double tex = tnoise(x, y, 4, seed + 7, 2);
            if (right)
                c = ramp(dark, tex * 0.9 + (1 - f) * 0.2);
            else
                c = ramp(lit, tex * 0.7 + (1 - f) * 0.35);
            // snow cap with a ragged lower edge
            const double snowLine = 0.34 + (hash2(x, 0, seed + 11) - 0.5) * 0.16;
            // The snow line depends on the column alone, so each column turns to rock once,
            // somewhere between 26 and 42 percent of the way down, instead of being speckled.
            if (snowy && f < snowLine)
                c = right ? QColor(170, 184, 214) : (hash2(x, y, seed + 13) < 0.15 ? QColor(220, 230, 246) : QColor(250, 252, 255));
            if (std::abs(dx) > edge - 1.0)
                c = QColor(34, 24, 22);
            else if (std::abs(x - ridge) < 0.5 && f > 0.05)
                c = right ? shade(c, 0.8) : shade(c, 1.15);
            t.setPixelColor(x, y, c);
        }
    }
    // dark base line where the peak stands on the ground
    for (int x = int(pk.ax - pk.hw); x <= int(pk.ax + pk.hw); ++x)
        if (x >= 0 && x < T && int(pk.by) + 1 < T && hash2(x, 5, seed) < 0.7)
            put(t, x, int(pk.by) + 1, shade(get(t, x, int(pk.by) + 1), 0.6));
}

// ---------------------------------------------------------------- tiles

QImage grassland() { return grassTile(); }

QImage meadowFlowers()
{
    QImage t = grassTile();
    // The seed is a fixed name, and the draws are used in sequence, so an added or removed draw
    // shifts every flower after it. The same holds for the other tiles that scatter details.
    Rng rng(seedFor("meadow-flowers"));
    const QColor petals[4] = {{250, 240, 120}, {255, 255, 255}, {240, 120, 160}, {170, 150, 250}};
    for (int i = 0; i < 14; ++i) {
        // Keeping the centre between 1 and 30 leaves room for the petals and the shadow pixel at x
        // + 1, y + 1, so no flower is cut at the tile's border.
        const int x = rng.irange(1, 30), y = rng.irange(1, 30);
        const QColor p = petals[rng.irange(0, 3)];
        put(t, x, y, QColor(250, 210, 60));
        put(t, x - 1, y, p);
        put(t, x + 1, y, p);
        put(t, x, y - 1, p);
        put(t, x, y + 1, shade(p, 0.75));
        put(t, x + 1, y + 1, QColor(40, 100, 36));
    }
    return t;
}

QImage meadowLight()
{
    // the plain's own grass, a shade sunnier, with tall tufts
    QImage t = tileOf([](int x, int y) { return mix(grassAt(x, y), QColor(150, 200, 80), 0.18); });
    // tall grass tufts: little V shapes
    Rng rng(seedFor("meadow-light"));
    for (int i = 0; i < 12; ++i) {
        // The limits fit the tuft's shape, which reaches from x - 1 to x + 2 and from y - 2 to y +
        // 1.
        const int x = rng.irange(2, 29), y = rng.irange(3, 29);
        put(t, x, y, QColor(60, 120, 40));
        put(t, x - 1, y - 1, QColor(176, 220, 110));
        put(t, x + 1, y - 1, QColor(176, 220, 110));
        put(t, x - 1, y - 2, QColor(200, 236, 130));
        put(t, x + 2, y - 2, QColor(150, 200, 90));
        put(t, x, y + 1, QColor(60, 110, 40));
    }
    return t;
}

// Mountain range piece: `open` sides (top, right, bottom, left) face the plain.
QImage mountainPiece(bool oTop, bool oRight, bool oBottom, bool oLeft, std::uint32_t seed)
{
    QImage t = newImage(T, T, Qt::black);
    // True where the wobbled distance to the nearest open side exceeds margin. The wobble uses a
    // fixed seed, not the piece's own, so the edge of the range runs on from one piece to the
    // next.
    auto inside = [&](int x, int y, double margin) {
        const double wob = (tnoise(x, y, 8, 91, 2) - 0.5) * 6.0;
        // Stays 99 when no side is open, which makes the inner piece rock throughout.
        double d = 99;
        if (oTop)
            d = std::min(d, double(y));
        if (oBottom)
            d = std::min(d, double(T - 1 - y));
        if (oLeft)
            d = std::min(d, double(x));
        if (oRight)
            d = std::min(d, double(T - 1 - x));
        return d + wob > margin;
    };
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            // Three bands by depth: rock beyond 5, a half-and-half fringe between 3 and 5, grass
            // outside. With an open top and no wobble, row 6 is rock, row 4 fringe and row 2
            // grass.
            if (inside(x, y, 5))
                t.setPixelColor(x, y, rockAt(x, y));
            else if (inside(x, y, 3))
                t.setPixelColor(x, y, mix(rockAt(x, y), QColor(40, 80, 30), 0.5)); // foothill fringe
            else
                t.setPixelColor(x, y, grassAt(x, y));
        }
    // peaks, back to front; each one is drawn only where its foot stays in the range
    const std::array<Peak, 6> peaks = {{{10, 0, 10, 19}, {23, 2, 8, 21}, {5, 12, 5, 26}, {17, 9, 12, 29}, {28, 17, 4, 30}, {8, 21, 6, 31}}};
    for (std::size_t i = 0; i < peaks.size(); ++i) {
        const Peak& pk = peaks[i];
        // Tests a point just below the apex and two points near the feet. For the first peak on a
        // piece with an open top, the apex point is at row 2 and passes margin 4 only with a
        // wobble above 2; otherwise the foothill below takes its place, with apex at row 12, half
        // width 6 and the same base at row 19.
        const bool ok = inside(int(pk.ax), int(pk.ay) + 2, 4) && inside(int(pk.ax - pk.hw * 0.8), int(pk.by), 2) &&
                        inside(int(pk.ax + pk.hw * 0.8), int(pk.by), 2);
        if (ok)
            drawPeak(t, pk, pk.hw >= 8, false, seed + std::uint32_t(i) * 17);
        else if (inside(int(pk.ax), int(pk.by) - 2, 4)) {
            // a low foothill instead of the full peak
            Peak small{pk.ax, pk.by - pk.hw * 0.7, pk.hw * 0.6, pk.by};
            if (small.ax - small.hw >= 0 && small.ax + small.hw < T)
                drawPeak(t, small, false, false, seed + std::uint32_t(i) * 17);
        }
    }
    return t;
}

QImage sandyShore()
{
    QImage t = newImage(T, T, Qt::black);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            QColor c = sandAt(x, y);
            // wind ripples
            if (std::fmod(y + tnoise(x, y, 16, 58, 1) * 8 + x * 0.15, 6.0) < 0.9)
                c = shade(c, 0.88);
            t.setPixelColor(x, y, c);
        }
    // shells and a tuft of shore grass
    put(t, 7, 9, QColor(250, 240, 230));
    put(t, 8, 9, QColor(200, 180, 170));
    put(t, 22, 24, QColor(250, 236, 220));
    put(t, 23, 24, QColor(190, 170, 150));
    // The upper pixel alternates between rows 8 and 7, so the tips look uneven above a straight
    // darker row 9.
    for (int i = 0; i < 4; ++i) {
        put(t, 24 + i, 8 - (i % 2), QColor(110, 140, 60));
        put(t, 24 + i, 9, QColor(80, 100, 40));
    }
    return t;
}

QImage dryGround()
{
    static const std::vector<QColor> soil = {{150, 112, 70}, {170, 130, 84}, {188, 150, 100}, {204, 168, 118}};
    QImage t = tileOf([](int x, int y) { return ramp(soil, tnoise(x, y, 8, 65) * 0.75 + thash(x, y, 66) * 0.25); });
    // cracks: short random walks
    Rng rng(seedFor("dry-ground"));
    for (int i = 0; i < 5; ++i) {
        int x = rng.irange(2, 29), y = rng.irange(2, 29);
        // Each step goes down one row and at most one column sideways. The light pixel to the
        // right acts as the crack's lit lip, and a later step may paint over it.
        for (int s = 0; s < 8; ++s) {
            put(t, x, y, QColor(104, 74, 44));
            put(t, x + 1, y, QColor(214, 184, 134));
            x += rng.irange(-1, 1);
            y += 1;
            // A crack that starts at row 29 paints rows 29, 30 and 31 and stops here, so it uses
            // fewer random draws than a full one.
            if (y > 31)
                break;
        }
    }
    // a few dry tufts
    for (int i = 0; i < 3; ++i) {
        const int x = rng.irange(3, 28), y = rng.irange(3, 28);
        put(t, x, y, QColor(160, 150, 70));
        put(t, x - 1, y - 1, QColor(190, 180, 90));
        put(t, x + 1, y - 1, QColor(190, 180, 90));
    }
    return t;
}

// River band across the tile; `vertical` swaps the axes.
QImage river(bool vertical)
{
    QImage t = newImage(T, T, Qt::black);
    static const std::vector<QColor> water = {{16, 44, 120}, {24, 64, 156}, {36, 90, 186}, {56, 120, 210}};
    for (int v = 0; v < T; ++v)
        for (int u = 0; u < T; ++u) {
            // u along the flow, v across it
            const int x = vertical ? v : u, y = vertical ? u : v;
            // The banks depend on u alone, so they wander along the flow and line up again where
            // the next river tile begins. They stay within about 1.25 pixels of 8 and 23.
            const double bank = 8.0 + (tnoise(u, 0, 8, 71, 2) - 0.5) * 2.5;
            const double bank2 = 23.0 + (tnoise(u, 5, 8, 72, 2) - 0.5) * 2.5;
            QColor c;
            // Grass and sand are looked up by x and y, not by u and v, so the ground matches the
            // neighbouring tiles whichever way the river flows.
            if (v < bank - 2 || v > bank2 + 2)
                c = grassAt(x, y);
            else if (v < bank || v > bank2)
                c = sandAt(x, y);
            else {
                const double mid = (bank + bank2) / 2;
                const double depth = 1.0 - std::abs(v - mid) / ((bank2 - bank) / 2);
                // Depth is 1 in the middle and 0 at the banks, so without noise the ramp gets 0.2
                // there, the darkest water, and 0.9 at the banks, the lightest.
                c = ramp(water, 0.9 - depth * 0.7 + (tnoise(u, v, 8, 73, 2) - 0.5) * 0.3);
                // ripples: short bright dashes along the flow
                const int du = (u + v * 5) & 31;
                // Four neighbouring values of du share one hash, so a whole dash lights up
                // together, and skipping the first of the four leaves a gap between dashes.
                if (hash2(du / 4, v, 74) < 0.12 && (du & 3) != 0)
                    c = QColor(150, 196, 240);
                if (v <= bank + 0.6 || v >= bank2 - 0.6)
                    c = QColor(14, 30, 70); // dark water edge
            }
            t.setPixelColor(x, y, c);
        }
    return t;
}

QImage forest(int kind)
{
    // Dense kinds stand on forest floor; the groves, 20 and 21, keep the plain's grass so that
    // they blend into open land.
    const bool dense = kind == 17 || kind == 18 || kind == 19 || kind == 22;
    QImage t = tileOf([dense](int x, int y) { return dense ? forestFloorAt(x, y) : grassAt(x, y); });
    // Multiplying by 131 keeps the seeds of different kinds apart, as the trees of one tile add
    // only small offsets to it. Trees painted later overlap those painted earlier, so the call
    // order decides which stands in front.
    const std::uint32_t seed = std::uint32_t(kind) * 131u;
    switch (kind) {
    case 17: // broadleaf forest
        broadleafTree(t, 7, 5, 6, seed);
        broadleafTree(t, 23, 6, 6, seed + 1);
        broadleafTree(t, 15, 14, 7, seed + 2);
        broadleafTree(t, 5, 21, 6, seed + 3);
        broadleafTree(t, 26, 21, 6, seed + 4);
        broadleafTree(t, 15, 26, 5, seed + 5);
        break;
    case 18: // pine forest
        pineTree(t, 5, 13, 11, seed);
        pineTree(t, 15, 11, 10, seed + 1);
        pineTree(t, 25, 14, 11, seed + 2);
        pineTree(t, 9, 25, 11, seed + 3);
        pineTree(t, 20, 27, 12, seed + 4);
        pineTree(t, 29, 30, 8, seed + 5);
        pineTree(t, 1, 31, 7, seed + 6);
        break;
    case 19: // mixed
        pineTree(t, 6, 14, 12, seed);
        broadleafTree(t, 22, 7, 6, seed + 1);
        broadleafTree(t, 9, 23, 6, seed + 2);
        pineTree(t, 23, 28, 12, seed + 3);
        pineTree(t, 15, 17, 9, seed + 4);
        break;
    case 20: // broadleaf grove on the plain
        broadleafTree(t, 9, 9, 6, seed);
        broadleafTree(t, 22, 18, 7, seed + 1);
        broadleafTree(t, 8, 24, 4, seed + 2);
        break;
    case 21: // pine grove
        pineTree(t, 8, 15, 12, seed);
        pineTree(t, 21, 12, 10, seed + 1);
        pineTree(t, 16, 28, 11, seed + 2);
        break;
    // makeTile sends only kinds 17 to 22 here, so the default case means 22.
    default: // 22 old deep forest: big dark crowns, packed
        broadleafTree(t, 6, 6, 7, seed, true);
        broadleafTree(t, 25, 5, 7, seed + 1, true);
        broadleafTree(t, 16, 12, 8, seed + 2);
        broadleafTree(t, 6, 22, 7, seed + 3);
        broadleafTree(t, 25, 22, 7, seed + 4, true);
        broadleafTree(t, 16, 27, 5, seed + 5);
        break;
    }
    return t;
}

QImage highPeak(bool twin)
{
    QImage t = grassTile();
    // a stony apron round the foot of the peak, fading into the grass
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            const double dx = (x - 16) / 15.0, dy = (y - 24) / 8.0;
            const double d = dx * dx + dy * dy + (tnoise(x, y, 4, 311, 2) - 0.5) * 0.6;
            // The weight of the grass is 0 up to d of about 0.29 and reaches 1 at d = 1, so the
            // apron ends without a visible rim.
            if (d < 1.0)
                t.setPixelColor(x, y, mix(rockAt(x, y), grassAt(x, y), std::clamp(d * 1.4 - 0.4, 0.0, 1.0)));
        }
    if (twin) {
        // The left peak, whose base is higher up the tile, comes first, so the right one overlaps
        // it and seems nearer.
        drawPeak(t, {10, 2, 10, 25}, true, true, 301);
        drawPeak(t, {23, 6, 9, 28}, true, true, 302);
    } else {
        drawPeak(t, {16, 0, 15, 29}, true, true, 303);
    }
    return t;
}

QImage hills()
{
    QImage t = grassTile();
    static const std::vector<QColor> hill = {{30, 80, 28}, {48, 108, 36}, {70, 136, 46}, {96, 164, 60}, {126, 188, 80}};
    // Paints the upper half of an ellipse standing on row by. Only the top and the sides are
    // clipped, so by must stay below 32, as it does in the three calls.
    auto mound = [&](double cx, double by, double rx, double ry) {
        for (int y = int(by - ry); y <= int(by); ++y)
            for (int x = int(cx - rx); x <= int(cx + rx); ++x) {
                const double dx = (x - cx) / rx, dy = (y - by) / ry;
                const double d = dx * dx + dy * dy;
                if (d > 1.0 || x < 0 || x >= T || y < 0)
                    continue;
                // Light comes from the left: on the base line, without noise, dx = -0.5 gives
                // 0.975, the lightest green, and dx = 0.5 gives 0.525, the middle one.
                QColor c = ramp(hill, 0.75 - dx * 0.45 + dy * 0.15 + (thash(x, y, 81) - 0.5) * 0.15);
                if (d > 0.86)
                    c = QColor(20, 56, 20);
                t.setPixelColor(x, y, c);
            }
    };
    // The mounds go from back to front, with base lines at rows 16, 22 and 30, so each covers the
    // foot of those behind it.
    mound(10, 16, 10, 11);
    mound(24, 22, 9, 9);
    mound(9, 30, 8, 6);
    return t;
}

QImage crag()
{
    // A terraced rock outcrop: a height field cut into steps, each step's face
    // shaded by its slope with the light from the top-left.
    QImage t = grassTile();
    static const std::vector<QColor> cliff = {{40, 38, 46}, {62, 60, 70}, {86, 84, 96}, {112, 110, 122}, {140, 138, 150}, {172, 170, 180}};
    // A dome that is highest near the middle and falls to 0 on an ellipse, roughened by noise.
    // Ground exists only where the result is above 0. It can be evaluated outside the tile too,
    // which the neighbour tests at the border depend on.
    auto height = [](double x, double y) {
        const double dx = (x - 16) / 14.5, dy = (y - 15) / 13.5;
        double h = 1.0 - dx * dx - dy * dy;
        h += (fbm(x, y, 8, 3, 601, 4) - 0.5) * 0.7;
        return h;
    };
    // Rounds down to quarters, so 0.6 becomes 0.5; the flat steps are what produce ledges and
    // faces.
    auto terrace = [](double h) { return std::floor(h * 4.0) / 4.0; };
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            const double h = height(x, y);
            if (h <= 0)
                continue;
            const double th = terrace(h);
            const double gx = terrace(height(x + 1, y)) - terrace(height(x - 1, y));
            const double gy = terrace(height(x, y + 1)) - terrace(height(x, y - 1));
            // Ground that rises to the right or downward faces the light. With th = 0.5 and no
            // grain, a slope sum of 0.25 gives 0.875, the lightest of six shades, and -0.25 gives
            // 0.425, the third darkest, which the next test darkens further.
            double l = 0.55 + th * 0.2 + (gx + gy) * 0.9 + (thash(x, y, 602) - 0.5) * 0.15;
            QColor c = ramp(cliff, l);
            if (gx + gy < -0.1 || terrace(height(x, y + 1)) < th)
                c = shade(c, 0.7); // step face below a ledge
            // Comes last so that the outline replaces any shading. It compares raw heights, since
            // the lowest terrace is also 0.
            if (height(x, y - 1) <= 0 || height(x - 1, y) <= 0 || height(x + 1, y) <= 0 || height(x, y + 1) <= 0)
                c = QColor(24, 22, 28);
            t.setPixelColor(x, y, c);
        }
    // cast shadow on the grass to the bottom-right
    for (int y = 1; y < T; ++y)
        for (int x = 1; x < T; ++x)
            if (height(x, y) <= 0 && height(x - 1, y - 1) > 0)
                t.setPixelColor(x, y, shade(t.pixelColor(x, y), 0.6));
    // moss on a few ledges
    for (int x = 6; x < 27; x += 4) {
        // A fixed scatter over rows 6 to 20: x = 6 gives row 18 and x = 10 gives row 16. The
        // height test below keeps the moss away from the rim.
        const int y = 6 + (x * 7) % 15;
        if (height(x, y) > 0.3)
            put(t, x, y, QColor(80, 120, 56));
    }
    return t;
}

// Road: packed earth 12 px wide with darker verges, centred on the tile.
// Arms: which edges the road leaves through (top, right, bottom, left).
QImage road(bool aTop, bool aRight, bool aBottom, bool aLeft, QImage base = QImage())
{
    // A given base replaces the grass, as the bridge does with its river. QImage copies on write,
    // so the caller's own image stays as it was.
    QImage t = base.isNull() ? grassTile() : base;
    const double lo = 10, hi = 21; // road occupies [lo, hi] across its arm
    // Tells whether a pixel belongs to the road when widened by grow on every side. The loop below
    // asks with 0, 1 and 2 in turn, and the first hit decides between earth, verge and shadow.
    auto onRoad = [&](int x, int y, double grow) {
        const bool inX = x >= lo - grow && x <= hi + grow;
        const bool inY = y >= lo - grow && y <= hi + grow;
        if (inX && inY) {
            // corner piece: round the outer corner of the bend
            if (aTop + aRight + aBottom + aLeft == 2 && !(aTop && aBottom) && !(aLeft && aRight)) {
                const double cx = aLeft ? lo - grow : hi + grow, cy = aTop ? lo - grow : hi + grow;
                const double ox = aLeft ? hi + grow : lo - grow, oy = aTop ? hi + grow : lo - grow;
                (void)cx;
                (void)cy;
                // Distances are taken from the inner corner of the bend, where its two arms meet.
                // For right and down that is (21, 21) with r = 11 and a limit of 123: pixel (13,
                // 13) gives 128 and is cut off, (14, 14) gives 98 and is road.
                const double dx = std::abs(x - (aLeft ? lo - grow : hi + grow));
                const double dy = std::abs(y - (aTop ? lo - grow : hi + grow));
                const double r = hi - lo + 2 * grow;
                (void)ox;
                (void)oy;
                return dx * dx + dy * dy <= r * r + 2;
            }
            return true;
        }
        if (aTop && inX && y < lo)
            return true;
        if (aBottom && inX && y > hi)
            return true;
        if (aLeft && inY && x < lo)
            return true;
        if (aRight && inY && x > hi)
            return true;
        return false;
    };
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            if (onRoad(x, y, 0)) {
                QColor c = dirtAt(x, y);
                // wheel ruts along the road's arms
                const bool alongY = (aTop || aBottom) && x >= lo && x <= hi && !(aLeft || aRight);
                const bool alongX = (aLeft || aRight) && y >= lo && y <= hi && !(aTop || aBottom);
                if ((alongY && (x == 13 || x == 18)) || (alongX && (y == 13 || y == 18)))
                    c = shade(c, 0.85);
                t.setPixelColor(x, y, c);
            } else if (onRoad(x, y, 1)) {
                t.setPixelColor(x, y, QColor(92, 70, 40)); // verge
            } else if (onRoad(x, y, 2)) {
                // Darkens whatever ground is already there. Each pixel is visited once, so it is
                // never darkened twice.
                t.setPixelColor(x, y, shade(get(t, x, y), 0.75)); // shadowed grass edge
            }
        }
    // edge stones
    Rng rng(seedFor("road") + (aTop ? 1 : 0) + (aRight ? 2 : 0) + (aBottom ? 4 : 0) + (aLeft ? 8 : 0));
    for (int i = 0; i < 6; ++i) {
        const int x = rng.irange(int(lo) + 1, int(hi) - 1), y = rng.irange(int(lo) + 1, int(hi) - 1);
        put(t, x, y, QColor(196, 170, 130));
        put(t, x + 1, y, QColor(120, 94, 60));
    }
    return t;
}

QImage wasteland()
{
    static const std::vector<QColor> soil = {{58, 44, 40}, {76, 58, 50}, {96, 74, 60}, {116, 92, 72}};
    QImage t = tileOf([](int x, int y) { return ramp(soil, tnoise(x, y, 8, 101) * 0.8 + thash(x, y, 102) * 0.2); });
    Rng rng(seedFor("wasteland"));
    // deep cracks
    for (int i = 0; i < 4; ++i) {
        int x = rng.irange(0, 31), y = rng.irange(0, 31);
        // Each crack keeps one sideways direction, so it slants instead of wavering, and the masks
        // carry it over the border to the opposite side.
        const int dx = rng.chance(0.5) ? 1 : -1;
        for (int s = 0; s < 12; ++s) {
            put(t, x & 31, y & 31, QColor(28, 18, 18));
            x += rng.chance(0.6) ? dx : 0;
            y += rng.chance(0.6) ? 1 : 0;
        }
    }
    // rocks with a lit top
    for (int i = 0; i < 4; ++i) {
        // Leaves room for a rock four pixels wide and three high plus its shadow row, so none is
        // cut off.
        const int x = rng.irange(3, 27), y = rng.irange(3, 27);
        for (int yy = 0; yy < 3; ++yy)
            for (int xx = 0; xx < 4; ++xx)
                put(t, x + xx, y + yy, yy == 0 ? QColor(150, 136, 126) : (xx == 3 ? QColor(50, 40, 40) : QColor(110, 98, 92)));
        for (int xx = 0; xx < 4; ++xx)
            put(t, x + xx, y + 3, QColor(30, 22, 22));
    }
    // a dead shrub and a bone-pale stone
    for (int s = 0; s < 5; ++s)
        put(t, 22 + (s % 2), 20 - s, QColor(90, 70, 50));
    // Side twigs on a stem that zigzags between columns 22 and 23 from row 20 up to row 16.
    put(t, 21, 17, QColor(90, 70, 50));
    put(t, 24, 16, QColor(90, 70, 50));
    put(t, 8, 26, QColor(210, 200, 180));
    put(t, 9, 26, QColor(170, 160, 140));
    return t;
}

QImage bridge()
{
    QImage t = river(false);
    // a top-bottom road reaches the banks, the deck spans the water
    QImage withRoad = road(true, false, true, false, t);
    // Only the rows outside the water are copied from the road image, so the river stays visible
    // beside the deck. The deck starts one row earlier and ends one row later than the water rows,
    // covering the joint.
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x)
            if (y < 7 || y > 24)
                t.setPixelColor(x, y, withRoad.pixelColor(x, y));
    // deck shadow on the water
    for (int y = 7; y <= 24; ++y)
        for (int x = 22; x <= 24; ++x)
            put(t, x, y, shade(get(t, x, y), 0.55));
    // planks across the deck
    for (int y = 6; y <= 25; ++y)
        for (int x = 8; x <= 23; ++x) {
            // Planks repeat every three rows: a lit row, a plain row and a dark gap. The two outer
            // columns on each side are darker beams. The deck covers columns 22 and 23 of the
            // shadow painted before it, leaving column 24 on the water.
            QColor c = (y % 3 == 2) ? QColor(84, 52, 26) : (x < 10 || x > 21 ? QColor(110, 70, 34) : QColor(164, 112, 60));
            if (y % 3 == 0)
                c = shade(c, 1.15);
            if (hash2(x, y, 111) < 0.08)
                c = shade(c, 0.85);
            t.setPixelColor(x, y, c);
        }
    // rails with posts
    for (int y = 5; y <= 26; ++y) {
        put(t, 8, y, QColor(60, 36, 16));
        put(t, 23, y, QColor(60, 36, 16));
        // Posts stand at rows 5, 10, 15, 20 and 25. They follow the rail in each row, so the
        // bright top replaces the rail pixel in column 8.
        if (y % 5 == 0) {
            put(t, 7, y, QColor(96, 60, 28));
            put(t, 24, y, QColor(40, 24, 10));
            put(t, 8, y, QColor(190, 140, 80));
        }
    }
    return t;
}

QImage cobbles(int variant)
{
    // Rounded stones on a jittered grid (cells wrap every 32 px), each stone lit from
    // the top-left, set in dark mortar. 35 grey square stones, 36 pale castle flagstones,
    // 37 warm town cobbles.
    QImage t = newImage(T, T, Qt::black);
    // The cell has to divide 32 so that a whole number of stones fits: 2 by 2 flagstones or 4 by 4
    // cobbles.
    const int cell = variant == 36 ? 16 : 8;
    const int n = T / cell;
    std::vector<QColor> stone = {{92, 94, 104}, {114, 116, 126}, {136, 138, 146}, {160, 160, 168}, {184, 184, 190}};
    QColor mortar(40, 40, 48);
    if (variant == 36) {
        stone = {{150, 144, 128}, {170, 164, 146}, {188, 182, 164}, {206, 200, 182}, {224, 218, 200}};
        mortar = QColor(86, 78, 66);
    } else if (variant == 37) {
        stone = {{122, 84, 58}, {146, 104, 70}, {168, 124, 84}, {190, 146, 100}, {210, 170, 122}};
        mortar = QColor(66, 48, 34);
    }
    // Cell numbers may be -1 or n here. The position uses them as they are, but the jitter uses
    // the wrapped ones, so a stone across the border matches its counterpart on the far side. The
    // second modulo is needed because -1 % 4 is -1 in C++; adding 4 gives 3.
    auto centre = [&](int i, int j) {
        const int wi = ((i % n) + n) % n, wj = ((j % n) + n) % n;
        const double jit = variant == 36 ? 2.0 : 2.5;
        return QPointF(i * cell + cell / 2.0 + (hash2(wi, wj, 200 + variant) - 0.5) * jit,
                       j * cell + cell / 2.0 + (hash2(wi, wj, 300 + variant) - 0.5) * jit);
    };
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            const int ci = x / cell, cj = y / cell;
            double d1 = 1e9, d2 = 1e9;
            int bi = 0, bj = 0;
            QPointF bc;
            // Looking one cell around is enough, as the jitter moves a centre by at most 1.25
            // pixels.
            for (int j = cj - 1; j <= cj + 1; ++j)
                for (int i = ci - 1; i <= ci + 1; ++i) {
                    const QPointF c = centre(i, j);
                    // square-ish stones: Chebyshev blended with Euclid
                    const double dx = std::abs(x + 0.5 - c.x()), dy = std::abs(y + 0.5 - c.y());
                    const double d = variant == 36 ? std::max(dx, dy) : 0.6 * std::max(dx, dy) + 0.4 * std::sqrt(dx * dx + dy * dy);
                    // Keeps the two smallest distances: when a nearer centre turns up, the former
                    // best becomes the second.
                    if (d < d1) {
                        d2 = d1;
                        d1 = d;
                        bi = i;
                        bj = j;
                        bc = c;
                    } else if (d < d2)
                        d2 = d;
                }
            QColor c;
            // A pixel almost equally far from two stones lies on the joint between them, so the
            // mortar follows the jittered shapes.
            if (d2 - d1 < 1.1)
                c = mortar;
            else {
                // The tone comes from the wrapped cell, so a stone split by the tile's border has
                // the same base tone in both halves.
                const int wi = ((bi % n) + n) % n, wj = ((bj % n) + n) % n;
                double l = 0.25 + hash2(wi, wj, 400 + variant) * 0.45;
                const double rx = (x + 0.5 - bc.x()) / cell, ry = (y + 0.5 - bc.y()) / cell;
                l -= (rx + ry) * 0.5;
                // A band next to the mortar becomes a bevel, darker towards the bottom right and
                // lighter towards the top left; subtracting -0.2 brightens.
                if (d2 - d1 < 2.2)
                    l -= (rx + ry > 0) ? 0.25 : -0.2;
                l += (thash(x, y, 500) - 0.5) * 0.12;
                c = ramp(stone, l);
            }
            t.setPixelColor(x, y, c);
        }
    // Green specks at fixed places on cell borders, for the square only.
    if (variant == 35) {
        put(t, 8, 12, QColor(70, 130, 50));
        put(t, 24, 24, QColor(70, 130, 50));
        put(t, 16, 4, QColor(60, 116, 44));
    }
    return t;
}

// The flags run top, right, bottom, left for both mountains and roads. For a mountain, true marks
// a side facing the plain; for a road, an edge it leaves through. The mountain pieces pass their
// kind as seed, which varies only the peaks, as the rock and its edge are shared.
QImage makeTile(int kind)
{
    switch (kind) {
    case 1: return grassland();
    case 2: return meadowFlowers();
    case 3: return meadowLight();
    case 4: return mountainPiece(true, false, false, true, 4);
    case 5: return mountainPiece(true, false, false, false, 5);
    case 6: return mountainPiece(true, true, false, false, 6);
    case 7: return mountainPiece(false, false, false, true, 7);
    case 8: return mountainPiece(false, false, false, false, 8);
    case 9: return mountainPiece(false, true, false, false, 9);
    case 10: return mountainPiece(false, false, true, true, 10);
    case 11: return mountainPiece(false, false, true, false, 11);
    case 12: return mountainPiece(false, true, true, false, 12);
    case 13: return sandyShore();
    case 14: return dryGround();
    case 15: return river(false);
    case 16: return river(true);
    case 17: case 18: case 19: case 20: case 21: case 22: return forest(kind);
    case 23: return highPeak(false);
    case 24: return highPeak(true);
    case 25: return hills();
    case 26: return crag();
    case 27: return road(false, true, false, true);
    case 28: return road(true, false, true, false);
    case 29: return road(false, true, true, false);
    case 30: return road(false, false, true, true);
    case 31: return road(true, true, false, false);
    case 32: return road(true, false, false, true);
    case 33: return wasteland();
    case 34: return bridge();
    case 35: case 36: case 37: return cobbles(kind);
    default: return grassland();
    }
}

// Each branch subtracts the first kind of its row: kind 20 lands at x = (20 - 17) * 32 = 96, y =
// 64. This has to stay in step with the layout the stage builder reads.
QPoint sheetPos(int kind)
{
    if (kind <= 10)
        return {(kind - 1) * T, 0};
    if (kind <= 16)
        return {(kind - 11) * T, 32};
    if (kind <= 26)
        return {(kind - 17) * T, 64};
    if (kind <= 32)
        return {(kind - 27) * T, 96};
    return {(kind - 33) * T, 128};
}

void makeTileSheet(const QDir& out)
{
    // Ten columns by five rows of 32 pixels; the cells after the shorter rows stay black.
    QImage sheet = newImage(320, 160, Qt::black);
    QPainter p(&sheet);
    for (int k = 1; k <= 37; ++k)
        p.drawImage(sheetPos(k), terrainTile(k));
    p.end();
    saveBmp24(sheet, out.filePath(QStringLiteral("map/fieldchip1.bmp")));
}

} // namespace

QImage terrainTile(int kind)
{
    // Indexed by kind, so slot 0 stays empty. A null image marks a tile not made yet, and each
    // tile is built at its first request.
    static std::array<QImage, 38> cache;
    if (kind < 1 || kind > 37)
        kind = 1;
    if (cache[std::size_t(kind)].isNull())
        cache[std::size_t(kind)] = makeTile(kind);
    // Returned by value: the copy shares its pixels until someone writes to it, so a caller may
    // paint on the result without changing the cached tile.
    return cache[std::size_t(kind)];
}

} // namespace tvr::art

// Must stay in this file, because makeTileSheet sits in an unnamed namespace and cannot be named
// from elsewhere.
TVR_ART_MODULE(field_tiles, &tvr::art::makeTileSheet)
