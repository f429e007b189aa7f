// Shared toolkit of the artwork generator tvr_assetgen.
//
// Every picture the game reads is painted at build time by a module: a function
// `void fn(const QDir& outRoot)` that writes its files below the output folder
// (the build folder, where the game looks for map/, battle/, visual/, ui/).
// A module registers itself from its own .cpp file:
//
//     static void makeBattleArt(const QDir& out) { ... }
//     TVR_ART_MODULE(battle, &makeBattleArt)
//
// and main.cpp runs every registered module in name order, so modules can be
// added without touching anyone else's file.
//
// Everything is deterministic: no clock, no std::random distributions, only
// our own xorshift generator seeded from fixed names. A build on any machine
// writes the same bytes.
//
// This header only grows; existing signatures stay as they are.
#pragma once

#include <QColor>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <QString>

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace tvr::art {

// ---------------------------------------------------------------- modules

using ModuleFn = void (*)(const QDir& outRoot);

struct Module {
    const char* name;
    ModuleFn fn;
};

std::vector<Module>& modules();

struct Registrar {
    Registrar(const char* name, ModuleFn fn) { modules().push_back({name, fn}); }
};

#define TVR_ART_MODULE(name, fn) \
    static ::tvr::art::Registrar tvr_art_module_##name(#name, fn);

// ---------------------------------------------------------------- random and noise

// xorshift64*: tiny and the same everywhere.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : s_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    std::uint64_t next()
    {
        s_ ^= s_ >> 12;
        s_ ^= s_ << 25;
        s_ ^= s_ >> 27;
        return s_ * 0x2545F4914F6CDD1Dull;
    }
    double uni() { return double(next() >> 11) * (1.0 / 9007199254740992.0); } // [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * uni(); }
    int irange(int lo, int hi) { return lo + int(next() % std::uint64_t(hi - lo + 1)); } // [lo, hi]
    bool chance(double p) { return uni() < p; }

private:
    std::uint64_t s_;
};

// FNV-1a of a name, for seeding a generator per picture.
std::uint64_t seedFor(const char* name);

// Integer lattice hash in [0, 1).
double hash2(int x, int y, std::uint32_t seed);
// Smooth value noise in [0, 1) with cell size `scale` pixels. With period > 0
// the lattice wraps every `period` cells, so a 32-pixel tile with scale 8 and
// period 4 repeats seamlessly.
double valueNoise(double x, double y, double scale, std::uint32_t seed, int period = 0);
// Fractal sum of `octaves` value noises (each half the scale), in [0, 1).
// Tileable when `period` (lattice cells of the first octave) is given.
double fbm(double x, double y, double scale, int octaves, std::uint32_t seed, int period = 0);

// ---------------------------------------------------------------- palette

// The game's shared colours: dark stone and gold for frames, jewel tones for
// the interface. Modules may use their own colours too; these keep the windows alike.
namespace pal {
inline const QColor ink{16, 12, 20};          // outline of figures and sprites
inline const QColor stoneDark{38, 36, 44};
inline const QColor stone{74, 70, 82};
inline const QColor stoneLight{118, 112, 126};
inline const QColor goldDark{120, 78, 18};
inline const QColor gold{206, 156, 52};
inline const QColor goldLight{255, 228, 140};
inline const QColor ruby{170, 20, 38};
inline const QColor sapphire{30, 60, 160};
inline const QColor emerald{20, 130, 80};
inline const QColor amethyst{110, 40, 150};
inline const QColor textWhite{255, 255, 255};
inline const QColor textLit{255, 240, 64};     // lit button face
inline const QColor textLocked{110, 110, 118}; // locked button face
inline const QColor cyan{0, 255, 255};
} // namespace pal

// The six gods' colours, god index 1..6 (elore, dish, gaea, iguna, nal, gal),
// so the field sprites, battle pictures and portraits wear the same clothes.
// See characters.md for the full character sheet.
struct GodLook {
    const char* name;     // short name: "elore" ...
    QColor hair, hairDark;
    QColor skin, skinDark;
    QColor main, mainDark; // armour / robe
    QColor trim;           // metal or embroidery
    QColor cape, capeDark;
    QColor eyes;
};
const GodLook& godLook(int god); // 1..6; anything else gives god 1

// ---------------------------------------------------------------- colour helpers

QColor mix(const QColor& a, const QColor& b, double t); // t=0 a, t=1 b
QColor shade(const QColor& c, double f);                // f<1 darker, f>1 lighter (towards white)
inline int clamp255(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

// ---------------------------------------------------------------- images

QImage newImage(int w, int h, const QColor& fill);  // opaque, Format_RGB32
QImage newSprite(int w, int h);                     // transparent, Format_ARGB32

// Painter with or without antialiasing (pixel art wants it off).
void beginPainter(QPainter& p, QImage& img, bool smooth);

// A 1-pixel outline of `c` around every opaque pixel (alpha >= 128) of an ARGB image,
// on the transparent pixels next to it (4-neighbourhood; with diagonal also 8).
void outline(QImage& img, const QColor& c, bool diagonal = false);
// Hardens alpha: pixels with alpha >= threshold become opaque, others fully transparent.
void hardenAlpha(QImage& img, int threshold = 128);
// Light from the top-left: lightens opaque pixels next to transparency on the top/left,
// darkens those on the bottom/right. A cheap rim-shading pass for sprites.
void rimShade(QImage& img, double light = 1.25, double dark = 0.7);
// Ordered (Bayer 4x4) dither to `levels` steps per channel, for the 1990s colour depth look.
void orderedDither(QImage& img, int levels);
// Multiplies every pixel with a radial vignette (1 at centre, `edge` at the corners).
void vignette(QImage& img, double edge);

// ---------------------------------------------------------------- shapes and frames

// Raised (or sunk) bevel inside `r`, `width` pixels wide.
void bevel(QPainter& p, const QRect& r, const QColor& light, const QColor& dark, int width = 1);
// Dark rough stone texture filling `r` (blocks with mortar lines), seeded.
void stoneFill(QImage& img, const QRect& r, std::uint32_t seed, const QColor& base = pal::stone);
// The game's window frame: stone border of `thickness` around `r` with a gold
// inner and outer rule and small gold studs at the corners. The inside is left untouched.
void stoneFrame(QImage& img, const QRect& r, int thickness, std::uint32_t seed);
// A thin gold rule (light over dark) from a to b, antialiased off.
void goldLine(QPainter& p, QPoint a, QPoint b);
// A faceted jewel (circle of radius r) in colour c, centred at (cx, cy).
void jewel(QPainter& p, double cx, double cy, double r, const QColor& c);
// Linear gold gradient (dark-light-dark) across a rect, for lettering and trims.
QLinearGradient goldGradient(QPointF from, QPointF to);

// Path helpers for figures painted with antialiased paths.
inline QPainterPath ellipsePath(QPointF c, double rx, double ry)
{
    QPainterPath p;
    p.addEllipse(c, rx, ry);
    return p;
}
// A closed polygon through the points.
inline QPainterPath polygonPath(std::initializer_list<QPointF> pts)
{
    QPainterPath p;
    bool first = true;
    for (const QPointF& q : pts) {
        if (first)
            p.moveTo(q);
        else
            p.lineTo(q);
        first = false;
    }
    p.closeSubpath();
    return p;
}

// ---------------------------------------------------------------- text

enum class Face {
    Gothic,  // "VL PGothic" (stands in for the game's message font)
    Rounded, // "Motoya L Maruberi" (the about box font)
    Serif,   // "DejaVu Serif" for Latin titles
    Sans,    // "DejaVu Sans" bold Latin
};
QFont font(Face face, int pixelSize, bool bold = false);
// Text with a 1-pixel dark outline (all 8 directions) and an optional drop shadow.
void drawText(QPainter& p, const QRect& r, int flags, const QString& text, const QColor& fill,
              const QColor& outlineColor = QColor(0, 0, 0), bool shadow = false);
// Text filled with a brush (e.g. goldGradient) and outlined; for logos and headings.
void drawFancyText(QPainter& p, const QRect& r, int flags, const QString& text, const QBrush& fill,
                   const QColor& outlineColor, int outlineWidth);

// ---------------------------------------------------------------- figures with masks

// From a figure painted on a transparent ARGB image: the picture on pure white
// (white exactly where the figure is not) and the mask (black figure, white ground),
// both opaque RGB32, same size as `figure`. Alpha >= threshold counts as figure.
void figureAndMask(const QImage& figure, QImage& picture, QImage& mask, int threshold = 128);
// Picture in the left half, mask in the right half: the sheet layout of the
// portraits and cut-in frames (composited with SRCERASE then SRCINVERT by the game).
QImage maskedSheet(const QImage& figure, int threshold = 128);

// ---------------------------------------------------------------- files

// Creates the folder of `path` when needed; the 24-bit BMP the game's bitmap loader reads.
bool saveBmp24(const QImage& img, const QString& path);
// PNG with alpha kept (sprites) or opaque.
bool savePng(const QImage& img, const QString& path);
// outRoot/sub, created when missing.
QDir subdir(const QDir& outRoot, const QString& sub);

// ---------------------------------------------------------------- shared drawings of the field module
// Painted by field_art.cpp / sprites.cpp so that other modules can reuse the same look.

// Terrain tile 1..37 (32x32, opaque), exactly as on the tile sheet map/fieldchip1.bmp.
QImage terrainTile(int kind);
// God 1..6, pose 1 front, 2 back, 3 facing left, 4 facing right; 32x32 ARGB.
QImage godSprite(int god, int pose);
// Boss 1 バルダース, 2 ベルゼビュート, 3 サタン; pose 1 front, 2 side (only バルダース has one); 32x32 ARGB.
QImage bossSprite(int boss, int pose);
// Demon troop image (horned soldiers), 32x32 ARGB.
QImage demonSprite();
// God 1..6 as on the side-panel portrait: painted bust to knee at 180x390 on a transparent ground,
// the head's middle near (90, 80), facing the viewer. The battle's cut-ins show the same figure.
QImage godFigure(int god);

} // namespace tvr::art
