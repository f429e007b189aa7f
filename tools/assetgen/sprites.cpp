// Map and scene sprites (ui/*.png, 32x32 with a transparent ground).
//
// Character sheet (the battle pictures and portraits wear the same looks; see characters.md):
//   1 エロール elore    god of destruction and of light; quiet, thoughtful. Golden hair,
//                       white-and-gold armour, blue cape, a longsword.
//   2 ディッシュ dish   fire goddess of destruction; hot-tempered and cheerful. Red hair in a
//                       high ponytail, red/orange short outfit, a flame in her hand.
//   3 ガイア gaea       earth god; calm, the one everyone leans on; tall. Brown hair, green robe
//                       with a brown mantle, wooden staff with a green stone, round shield.
//   4 イグナストス iguna thunder god; silent and big. Dark hair, purple armour with yellow trim,
//                       lightning crest on the helm, a war hammer.
//   5 ナルティトー nal  gentle water goddess. Long blue hair, pale blue robe, a water orb.
//   6 ガルシオン gal    carefree wind god, fond of nal. Teal hair, green/teal light armour,
//                       teal scarf, a long spear.
//   Bosses: バルダース (bald/bal) black-armoured demon knight with a red cape, horned helm and
//   a great sword; ベルゼビュート (belz/bel) the fly lord, green-black carapace, insect wings,
//   crown, red eyes; サタン (sata/sat) the demon king, crimson skin, great curled horns, black
//   bat wings, purple robe. Demon troops (mons): horned imp soldiers with spears.
//
// Poses: _1 front, _2 back, _3 facing left, _4 facing right (the left pose mirrored).
#include "art.h"

#include <algorithm>
#include <utility>

namespace tvr::art {
namespace {

struct Px {
    QImage& img;
    void r(int x, int y, int w, int h, const QColor& c)
    {
        for (int yy = y; yy < y + h; ++yy)
            for (int xx = x; xx < x + w; ++xx)
                if (xx >= 0 && yy >= 0 && xx < img.width() && yy < img.height())
                    img.setPixelColor(xx, yy, c);
    }
    void p(int x, int y, const QColor& c) { r(x, y, 1, 1, c); }
    // vertical gradient rect between two colours
    void g(int x, int y, int w, int h, const QColor& a, const QColor& b)
    {
        for (int i = 0; i < h; ++i)
            r(x, y + i, w, 1, mix(a, b, h > 1 ? double(i) / (h - 1) : 0));
    }
};

QImage finish(QImage img)
{
    rimShade(img, 1.2, 0.78);
    outline(img, pal::ink);
    return img;
}

QImage mirrored(const QImage& img) { return img.mirrored(true, false); }

enum class Build { Knight, Girl, Robe, Big, Maiden, Light };

Build buildOf(int god)
{
    switch (god) {
    case 2: return Build::Girl;
    case 3: return Build::Robe;
    case 4: return Build::Big;
    case 5: return Build::Maiden;
    case 6: return Build::Light;
    default: return Build::Knight;
    }
}

// Top row of the head (hair or helm); the big thunder god stands a pixel taller than the others.
int headTop(Build b) { return b == Build::Big ? 3 : 4; }

// ---------------------------------------------------------------- weapons and props

void sword(Px& d, int x, int y, bool upright)
{
    if (upright) {
        d.r(x, y, 2, 11, QColor(230, 236, 250));
        d.r(x + 1, y, 1, 11, QColor(150, 160, 190));
        d.r(x - 1, y + 11, 4, 1, pal::gold);
        d.r(x, y + 12, 2, 3, QColor(110, 60, 30));
    }
}

void staff(Px& d, int x, int y)
{
    d.r(x, y + 3, 2, 24, QColor(130, 84, 40));
    d.r(x + 1, y + 3, 1, 24, QColor(90, 56, 26));
    d.r(x - 1, y, 4, 4, QColor(60, 200, 90));
    d.p(x, y + 1, QColor(200, 255, 200));
}

void hammer(Px& d, int x, int y)
{
    d.r(x + 2, y + 5, 2, 17, QColor(110, 70, 40));
    d.r(x - 1, y, 8, 6, QColor(150, 150, 170));
    d.r(x - 1, y, 8, 2, QColor(200, 200, 216));
    d.r(x + 1, y + 2, 4, 2, QColor(250, 220, 40));
}

void spear(Px& d, int x, int y)
{
    d.r(x, y + 4, 1, 26, QColor(140, 96, 50));
    d.r(x - 1, y, 3, 4, QColor(220, 230, 240));
    d.p(x, y - 1, QColor(240, 250, 255));
    d.r(x - 1, y + 4, 3, 1, QColor(40, 200, 140));
}

void flame(Px& d, int x, int y)
{
    d.r(x, y + 2, 4, 3, QColor(250, 120, 20));
    d.r(x + 1, y, 2, 3, QColor(255, 200, 40));
    d.p(x + 1, y - 1, QColor(255, 240, 120));
    d.r(x + 1, y + 3, 2, 1, QColor(255, 250, 200));
}

void orb(Px& d, int x, int y)
{
    d.r(x, y, 5, 5, QColor(80, 160, 240));
    d.r(x + 1, y + 1, 2, 2, QColor(200, 240, 255));
    d.p(x + 4, y + 4, QColor(30, 80, 180));
}

void shield(Px& d, int x, int y, const GodLook& l)
{
    d.r(x, y, 6, 8, l.capeDark);
    d.r(x + 1, y + 1, 4, 6, l.cape);
    d.r(x + 2, y + 2, 2, 3, l.trim);
}

// ---------------------------------------------------------------- the gods

// The fire goddess's bare arms and legs and her short boots, the same seen from the front and the back.
void girlLimbs(Px& d, const GodLook& l)
{
    d.r(9, 16, 2, 5, l.skin);
    d.r(21, 16, 2, 5, l.skin);
    d.r(12, 24, 3, 4, l.skin);
    d.r(17, 24, 3, 4, l.skin);
    d.r(12, 27, 3, 3, l.mainDark);
    d.r(17, 27, 3, 3, l.mainDark);
}

void drawHeadFront(Px& d, const GodLook& l, Build b)
{
    const int top = headTop(b);
    // face
    d.r(11, top + 4, 10, 7, l.skin);
    d.r(11, top + 10, 10, 1, l.skinDark);
    // eyes: dark lid over the iris, a white glint
    for (int ex : {12, 18}) {
        d.r(ex, top + 6, 2, 1, pal::ink);
        d.r(ex, top + 7, 2, 2, l.eyes);
        d.p(ex, top + 7, QColor(255, 255, 255));
    }
    d.r(15, top + 9, 2, 1, QColor(200, 110, 100));
    // hair
    switch (b) {
    case Build::Knight: // short spiky golden hair
        d.r(10, top, 12, 5, l.hair);
        d.r(10, top + 5, 2, 4, l.hair);
        d.r(20, top + 5, 2, 4, l.hair);
        d.p(11, top - 1, l.hair);
        d.p(15, top - 1, l.hair);
        d.p(19, top - 1, l.hair);
        d.r(13, top + 4, 3, 1, l.hair);
        d.r(17, top + 4, 2, 1, l.hair);
        d.r(10, top + 1, 12, 1, shade(l.hair, 1.3));
        break;
    case Build::Girl: // fringe and a high ponytail to the side
        d.r(10, top, 12, 5, l.hair);
        d.r(10, top + 5, 2, 6, l.hair);
        d.r(20, top + 5, 2, 6, l.hair);
        d.r(21, top - 2, 4, 4, l.hair);
        d.r(23, top + 2, 3, 7, l.hairDark);
        d.r(12, top + 4, 2, 1, l.hair);
        d.r(18, top + 4, 2, 1, l.hair);
        d.r(13, top - 1, 5, 1, shade(l.hair, 1.3));
        d.p(21, top - 2, QColor(255, 220, 60)); // hair band
        break;
    case Build::Robe: // combed brown hair with a circlet
        d.r(10, top, 12, 4, l.hair);
        d.r(10, top + 4, 2, 6, l.hair);
        d.r(20, top + 4, 2, 6, l.hair);
        d.r(10, top + 2, 12, 1, l.trim);
        d.p(15, top + 2, QColor(60, 200, 90));
        break;
    case Build::Big: // helm with a lightning crest
        d.r(9, top, 14, 5, QColor(110, 60, 160));
        d.r(9, top + 4, 14, 1, l.trim);
        d.r(9, top + 5, 2, 5, QColor(90, 46, 130));
        d.r(21, top + 5, 2, 5, QColor(90, 46, 130));
        d.r(15, top - 3, 2, 3, l.trim);
        d.p(14, top - 2, l.trim);
        d.p(17, top - 1, l.trim);
        d.r(10, top + 1, 12, 1, QColor(160, 110, 210));
        break;
    case Build::Maiden: // long hair falling over the shoulders
        d.r(10, top, 12, 5, l.hair);
        d.r(9, top + 3, 3, 14, l.hair);
        d.r(20, top + 3, 3, 14, l.hair);
        d.r(12, top + 4, 3, 1, l.hair);
        d.r(10, top + 1, 12, 1, shade(l.hair, 1.35));
        d.p(20, top + 1, QColor(250, 250, 255)); // pearl ornament
        break;
    case Build::Light: // teal hair swept by the wind
        d.r(10, top, 12, 5, l.hair);
        d.r(20, top + 4, 3, 5, l.hair);
        d.r(10, top + 4, 2, 4, l.hair);
        d.r(22, top + 1, 3, 3, l.hair);
        d.r(13, top + 4, 2, 1, l.hair);
        d.r(10, top + 1, 12, 1, shade(l.hair, 1.3));
        break;
    }
}

void drawBodyFront(Px& d, const GodLook& l, Build b)
{
    const QColor boots = shade(l.mainDark, 0.7);
    switch (b) {
    case Build::Knight:
        d.r(8, 15, 16, 13, l.capeDark); // cape behind
        d.r(9, 15, 14, 12, l.cape);
        d.g(11, 15, 10, 9, shade(l.main, 1.1), l.mainDark);
        d.r(11, 15, 10, 1, l.trim);
        d.r(15, 16, 2, 6, l.trim);
        d.r(11, 22, 10, 1, l.trim);
        d.r(9, 15, 3, 3, l.trim); // pauldrons
        d.r(20, 15, 3, 3, l.trim);
        d.r(9, 18, 2, 4, l.main);
        d.r(21, 18, 2, 4, l.main);
        d.r(12, 23, 3, 5, l.mainDark);
        d.r(17, 23, 3, 5, l.mainDark);
        d.r(12, 28, 3, 2, boots);
        d.r(17, 28, 3, 2, boots);
        d.r(9, 22, 2, 1, l.skin);
        d.r(21, 22, 2, 1, l.skin);
        sword(d, 23, 10, true);
        break;
    case Build::Girl:
        d.g(11, 15, 10, 6, l.main, l.mainDark);
        d.r(11, 15, 10, 1, l.trim);
        d.r(10, 21, 12, 3, l.cape); // skirt
        d.r(10, 23, 12, 1, l.trim);
        girlLimbs(d, l);
        flame(d, 22, 17);
        break;
    case Build::Robe:
        d.r(9, 15, 14, 4, l.cape); // mantle
        d.g(10, 18, 12, 11, l.main, l.mainDark);
        d.r(15, 18, 2, 11, l.trim);
        d.r(10, 28, 12, 1, l.trim);
        d.r(8, 16, 2, 6, l.cape);
        d.r(22, 16, 2, 6, l.cape);
        d.r(12, 29, 3, 1, boots);
        d.r(17, 29, 3, 1, boots);
        staff(d, 24, 3);
        shield(d, 4, 17, l);
        break;
    case Build::Big:
        d.g(9, 14, 14, 10, shade(l.main, 1.15), l.mainDark);
        d.r(9, 14, 14, 1, l.trim);
        d.r(13, 17, 6, 2, l.trim); // lightning emblem
        d.r(15, 19, 2, 2, l.trim);
        d.r(7, 14, 4, 4, l.trim);
        d.r(21, 14, 4, 4, l.trim);
        d.r(7, 18, 3, 5, l.main);
        d.r(22, 18, 3, 5, l.main);
        d.r(7, 23, 3, 2, l.skin);
        d.r(22, 23, 3, 2, l.skin);
        d.r(10, 24, 12, 1, l.trim);
        d.r(11, 25, 4, 4, l.mainDark);
        d.r(17, 25, 4, 4, l.mainDark);
        d.r(10, 29, 5, 2, boots);
        d.r(17, 29, 5, 2, boots);
        hammer(d, 22, 6);
        break;
    case Build::Maiden:
        d.g(11, 15, 10, 14, l.main, l.mainDark);
        d.r(10, 22, 12, 7, l.mainDark);
        d.r(11, 22, 10, 6, l.main);
        d.r(11, 20, 10, 1, l.cape); // sash
        d.r(15, 21, 2, 7, l.cape);
        d.r(9, 17, 2, 5, l.main);
        d.r(21, 17, 2, 5, l.main);
        d.r(12, 29, 3, 1, QColor(240, 240, 255));
        d.r(17, 29, 3, 1, QColor(240, 240, 255));
        orb(d, 13, 19);
        break;
    case Build::Light:
        d.g(11, 15, 10, 8, l.main, l.mainDark);
        d.r(10, 15, 12, 2, l.cape); // scarf
        d.r(21, 16, 4, 2, l.cape);
        d.r(23, 18, 2, 2, l.capeDark);
        d.r(11, 19, 10, 1, l.trim);
        d.r(9, 16, 2, 5, l.main);
        d.r(21, 18, 2, 4, l.main);
        d.r(12, 23, 3, 5, l.mainDark);
        d.r(17, 23, 3, 5, l.mainDark);
        d.r(12, 28, 3, 2, QColor(90, 70, 40));
        d.r(17, 28, 3, 2, QColor(90, 70, 40));
        spear(d, 7, 1);
        break;
    }
}

QImage godFront(int god)
{
    const GodLook& l = godLook(god);
    const Build b = buildOf(god);
    QImage img = newSprite(32, 32);
    Px d{img};
    drawBodyFront(d, l, b);
    drawHeadFront(d, l, b);
    return finish(img);
}

// ---------------------------------------------------------------- seen from behind
// The back view mirrors the front: what a god holds on the viewer's right in front is on the viewer's
// left here. Hair shows its crown, strands and nape, ears peek out of short hair, capes and mantles
// hang in folds, and the hands show at the sides.

// The back of a head of hair over columns x0..x1 and rows y0..y1: rounded crown, a shine across the
// top, darker strands running down, the lower rows in shadow.
void hairMass(Px& d, const GodLook& l, int x0, int x1, int y0, int y1)
{
    for (int y = y0; y <= y1; ++y) {
        const int in = y == y0 ? 1 : 0;
        const double t = double(y - y0) / std::max(1, y1 - y0);
        d.r(x0 + in, y, x1 - x0 + 1 - 2 * in, 1, mix(l.hair, l.hairDark, std::max(0.0, t - 0.3) * 0.8));
    }
    d.r(x0 + 2, y0 + 1, x1 - x0 - 3, 1, shade(l.hair, 1.35));
    d.r(x0 + 3, y0 + 2, 3, 1, shade(l.hair, 1.18));
    for (int x = x0 + 2; x < x1 - 1; x += 3)
        d.r(x, y0 + 3 + (x & 1), 1, y1 - y0 - 3 - (x & 1), mix(l.hair, l.hairDark, 0.65));
}

// Ears at the sides of a short-haired head and the neck under its nape.
void earsAndNeck(Px& d, const GodLook& l, int top, bool leftEar = true)
{
    if (leftEar)
        d.r(9, top + 6, 1, 2, l.skinDark);
    d.r(22, top + 6, 1, 2, l.skinDark);
    d.r(13, top + 10, 6, 1, l.skinDark);
}

void eloreBack(Px& d, const GodLook& l, int top)
{
    const QColor boots = shade(l.mainDark, 0.7);
    sword(d, 7, 10, true); // held point up in the right hand, on our left from behind
    d.r(9, 18, 2, 4, l.main);
    d.r(21, 18, 2, 4, l.main);
    d.r(7, 22, 2, 2, l.skinDark);
    d.r(21, 22, 2, 1, l.skinDark);
    d.r(12, 26, 3, 2, l.mainDark);
    d.r(17, 26, 3, 2, l.mainDark);
    d.r(12, 28, 3, 2, boots);
    d.r(17, 28, 3, 2, boots);
    // the long cape, widening down from the shoulders, in folds
    for (int y = 15; y <= 27; ++y) {
        const int spread = (y - 15) / 5;
        d.r(10 - spread, y, 12 + 2 * spread, 1, mix(l.cape, l.capeDark, (y - 15) / 16.0));
    }
    for (int x : {12, 16, 19})
        d.r(x, 18, 1, 9, l.capeDark);
    for (int x : {11, 15})
        d.r(x, 19, 1, 6, shade(l.cape, 1.3));
    d.r(9, 27, 14, 1, l.capeDark);
    d.r(11, 15, 10, 1, l.trim); // where it hangs from the collar
    // gold pauldrons over it
    d.r(8, 15, 4, 3, l.trim);
    d.r(20, 15, 4, 3, l.trim);
    d.r(8, 15, 3, 1, shade(l.trim, 1.3));
    d.r(20, 15, 3, 1, shade(l.trim, 1.3));
    d.r(8, 17, 4, 1, shade(l.trim, 0.75));
    d.r(20, 17, 4, 1, shade(l.trim, 0.75));
    // spiky golden hair
    hairMass(d, l, 10, 21, top, top + 9);
    for (int x : {11, 15, 19})
        d.p(x, top - 1, l.hair);
    d.p(9, top + 2, l.hair);
    d.p(22, top + 2, l.hair);
    earsAndNeck(d, l, top);
    for (int x : {11, 12, 15, 19, 20})
        d.p(x, top + 10, l.hairDark);
}

void dishBack(Px& d, const GodLook& l, int top)
{
    girlLimbs(d, l);
    flame(d, 5, 17); // dancing over the palm of her left hand
    d.r(9, 21, 2, 1, l.skinDark);
    d.r(21, 21, 2, 1, l.skinDark);
    // bare shoulders over the strapless top, laced down the back
    d.r(11, 15, 10, 1, l.skin);
    d.g(11, 16, 10, 5, l.main, l.mainDark);
    d.r(11, 16, 10, 1, l.trim);
    for (int y = 17; y <= 19; ++y)
        d.p(15 + (y & 1), y, l.trim);
    // the red skirt with its flame hem
    d.g(10, 21, 12, 3, l.cape, l.capeDark);
    for (int x = 10; x < 22; x += 3) {
        d.p(x, 24, l.main);
        d.p(x + 1, 24, l.trim);
    }
    // red hair, and the high ponytail on our left from behind, bound in gold
    hairMass(d, l, 10, 21, top, top + 9);
    d.r(8, top - 2, 3, 3, l.hair);
    d.r(9, top - 1, 2, 1, pal::gold);
    d.r(6, top + 1, 3, 9, l.hair);
    d.r(6, top + 4, 1, 6, l.hairDark);
    d.r(7, top + 10, 2, 2, l.hairDark);
    d.p(7, top + 1, shade(l.hair, 1.3));
    earsAndNeck(d, l, top, false);
    for (int x : {11, 12, 19, 20})
        d.p(x, top + 10, l.hairDark);
}

void gaeaBack(Px& d, const GodLook& l, int top)
{
    staff(d, 5, 3);
    d.r(5, 19, 2, 2, l.skinDark);
    // the green robe to the ground with its gold hem
    d.g(10, 18, 12, 11, l.main, l.mainDark);
    d.r(13, 22, 1, 6, l.mainDark);
    d.r(18, 22, 1, 6, l.mainDark);
    d.r(10, 28, 12, 1, l.trim);
    d.r(12, 29, 3, 1, l.mainDark);
    d.r(17, 29, 3, 1, l.mainDark);
    d.r(7, 20, 2, 3, l.main);
    d.r(7, 23, 2, 1, l.skinDark);
    // gold sash tied at the back, its ends hanging
    d.r(10, 23, 12, 1, l.trim);
    d.r(15, 23, 2, 2, shade(l.trim, 0.75));
    d.r(14, 25, 1, 3, l.trim);
    d.r(17, 25, 1, 2, l.trim);
    // the brown mantle over the shoulders, falling to a point down the back
    for (int y = 15; y <= 22; ++y) {
        const int in = y <= 19 ? 0 : (y - 19) * 2;
        d.r(8 + in, y, 16 - 2 * in, 1, mix(shade(l.cape, 1.2), l.capeDark, (y - 15) / 9.0));
    }
    d.r(12, 17, 1, 4, l.capeDark);
    d.r(19, 17, 1, 4, l.capeDark);
    d.r(13, 16, 1, 4, shade(l.cape, 1.45));
    d.r(20, 16, 1, 3, shade(l.cape, 1.45));
    d.r(8, 15, 16, 1, shade(l.cape, 1.5));
    d.r(8, 20, 3, 1, l.trim);
    d.r(21, 20, 3, 1, l.trim);
    d.r(11, 21, 2, 1, l.trim);
    d.r(19, 21, 2, 1, l.trim);
    d.r(13, 22, 6, 1, l.trim);
    // the round shield on his left arm, seen from its wooden back with the grip
    d.r(23, 17, 5, 9, l.capeDark);
    d.r(22, 18, 7, 7, l.capeDark);
    d.r(23, 18, 5, 7, l.cape);
    d.r(25, 18, 1, 7, l.capeDark);
    d.r(23, 21, 5, 1, QColor(60, 40, 24));
    d.r(24, 21, 2, 2, l.skinDark);
    // combed brown hair with the gold circlet round it, cut short at the nape over the robe's high collar
    hairMass(d, l, 10, 21, top, top + 8);
    d.r(12, top + 9, 8, 1, l.hairDark);
    d.r(10, top + 3, 12, 1, l.trim);
    d.r(15, top + 3, 2, 1, shade(l.trim, 0.7));
    earsAndNeck(d, l, top);
    d.r(12, 14, 8, 1, shade(l.main, 1.3));
    d.r(11, 15, 10, 1, l.main);
}

void ignaBack(Px& d, const GodLook& l, int top)
{
    const QColor helm(110, 60, 160), helmDark(90, 46, 130), boots = shade(l.mainDark, 0.7);
    hammer(d, 2, 5); // over his right shoulder, on our left from behind
    d.r(4, 18, 2, 2, l.skinDark);
    d.r(11, 25, 4, 4, l.mainDark);
    d.r(17, 25, 4, 4, l.mainDark);
    d.r(10, 29, 5, 2, boots);
    d.r(17, 29, 5, 2, boots);
    // broad armoured back with the lightning emblem, belt and plates
    d.g(8, 14, 16, 10, shade(l.main, 1.1), l.mainDark);
    d.r(8, 14, 16, 1, l.trim);
    d.r(15, 15, 2, 8, l.mainDark);
    for (auto [x, y] : {std::pair{17, 16}, {16, 17}, {15, 18}, {14, 19}, {16, 19}, {17, 19}, {16, 20}, {15, 21}})
        d.p(x, y, l.trim);
    d.r(9, 24, 14, 1, l.trim);
    d.r(6, 18, 3, 5, l.main);
    d.r(23, 18, 3, 5, l.main);
    d.r(6, 23, 3, 2, l.skinDark);
    d.r(23, 23, 3, 2, l.skinDark);
    d.r(6, 14, 5, 4, l.trim);
    d.r(21, 14, 5, 4, l.trim);
    d.r(6, 17, 5, 1, shade(l.trim, 0.7));
    d.r(21, 17, 5, 1, shade(l.trim, 0.7));
    // the helm from behind: dome, crest ridge, neck guard over dark hair
    for (int y = top; y <= top + 5; ++y) {
        const int in = y == top ? 1 : 0;
        d.r(9 + in, y, 14 - 2 * in, 1, mix(shade(helm, 1.2), helm, (y - top) / 5.0));
    }
    d.r(11, top + 1, 4, 1, QColor(160, 110, 210));
    d.r(15, top - 3, 2, 9, l.trim);
    d.p(14, top - 2, l.trim);
    d.p(17, top - 1, l.trim);
    d.r(9, top + 5, 14, 1, l.trim);
    d.r(10, top + 6, 12, 3, helmDark);
    d.r(10, top + 7, 12, 1, shade(helmDark, 0.7));
    d.r(9, top + 6, 1, 4, helmDark);
    d.r(22, top + 6, 1, 4, helmDark);
    d.r(12, top + 9, 8, 1, l.hair);
    d.r(14, top + 10, 4, 1, l.skinDark);
}

void nalBack(Px& d, const GodLook& l, int top)
{
    // the pale robe: sleeves at the sides and a flared skirt below the hair
    d.g(9, 15, 14, 8, l.main, l.mainDark);
    d.r(8, 17, 2, 6, l.main);
    d.r(22, 17, 2, 6, l.main);
    d.r(8, 22, 2, 1, QColor(140, 200, 250)); // the orb's glow round her hands
    d.r(22, 22, 2, 1, QColor(140, 200, 250));
    for (int y = 22; y <= 28; ++y) {
        const int spread = (y - 22) / 3;
        d.r(10 - spread, y, 12 + 2 * spread, 1, mix(l.main, l.mainDark, (y - 22) / 8.0));
    }
    for (int x : {12, 16, 19})
        d.r(x, 24, 1, 4, l.mainDark);
    d.r(8, 28, 16, 1, QColor(240, 240, 255));
    d.r(12, 29, 3, 1, QColor(240, 240, 255));
    d.r(17, 29, 3, 1, QColor(240, 240, 255));
    // very long blue hair falling to the waist, a little wider towards its ends
    hairMass(d, l, 10, 21, top, top + 4);
    for (int y = top + 4; y <= top + 17; ++y) {
        const int spread = y >= top + 12 ? 1 : 0;
        d.r(9 - spread, y, 14 + 2 * spread, 1, mix(l.hair, l.hairDark, 0.1 + 0.45 * (y - top - 4) / 13.0));
    }
    d.r(13, top + 5, 1, 8, shade(l.hair, 1.25));
    d.r(18, top + 6, 1, 6, shade(l.hair, 1.25));
    d.r(11, top + 9, 1, 8, l.hairDark);
    d.r(16, top + 6, 1, 11, l.hairDark);
    d.r(20, top + 10, 1, 7, l.hairDark);
    d.r(12, top + 8, 8, 1, shade(l.hair, 1.3)); // the sheen across it
    for (int x : {9, 11, 14, 17, 20, 22})
        d.p(x, top + 18, l.hairDark);
    // her pearl ornament holding the hair at the back of the head
    d.r(14, top + 4, 3, 1, QColor(220, 226, 240));
    d.p(15, top + 4, QColor(255, 255, 255));
    // the blue sash tied in a bow under the hair
    d.r(12, top + 19, 3, 2, l.cape);
    d.r(17, top + 19, 3, 2, l.cape);
    d.r(15, top + 19, 2, 1, l.capeDark);
    d.r(14, top + 20, 1, 3, l.capeDark);
    d.r(17, top + 20, 1, 3, l.capeDark);
}

void galBack(Px& d, const GodLook& l, int top)
{
    spear(d, 25, 1); // in his right hand, on our right from behind
    d.r(24, 19, 2, 2, l.skinDark);
    d.r(12, 23, 3, 5, l.mainDark);
    d.r(17, 23, 3, 5, l.mainDark);
    d.r(12, 28, 3, 2, QColor(90, 70, 40));
    d.r(17, 28, 3, 2, QColor(90, 70, 40));
    // light armour: back plate, shoulder guards, belt
    d.g(11, 15, 10, 8, l.main, l.mainDark);
    d.r(15, 16, 2, 5, l.mainDark);
    d.r(11, 21, 10, 1, l.trim);
    d.r(10, 15, 3, 2, shade(l.main, 1.25));
    d.r(19, 15, 3, 2, shade(l.main, 1.25));
    d.r(9, 16, 2, 5, l.main);
    d.r(21, 16, 2, 3, l.main);
    d.r(22, 18, 2, 2, l.main);
    d.r(9, 21, 2, 1, l.skinDark);
    // the teal scarf knotted at the neck, its long tail streaming out to our left
    d.r(11, 14, 10, 2, l.cape);
    d.r(14, 15, 3, 2, l.capeDark);
    d.r(9, 16, 6, 2, l.cape);
    d.r(6, 17, 5, 2, l.cape);
    d.r(4, 18, 4, 2, l.cape);
    d.r(9, 17, 6, 1, l.capeDark);
    d.r(5, 19, 4, 1, l.capeDark);
    d.p(3, 20, l.capeDark);
    d.p(4, 17, l.cape);
    // teal hair swept back and to our left by the wind
    hairMass(d, l, 10, 21, top, top + 9);
    d.r(7, top + 1, 3, 3, l.hair);
    d.p(6, top + 2, l.hair);
    d.r(8, top + 4, 2, 2, l.hairDark);
    d.p(12, top - 1, l.hair);
    d.p(16, top - 1, l.hair);
    earsAndNeck(d, l, top, false);
}

QImage godBack(int god)
{
    const GodLook& l = godLook(god);
    const Build b = buildOf(god);
    QImage img = newSprite(32, 32);
    Px d{img};
    const int top = headTop(b);
    switch (b) {
    case Build::Knight: eloreBack(d, l, top); break;
    case Build::Girl: dishBack(d, l, top); break;
    case Build::Robe: gaeaBack(d, l, top); break;
    case Build::Big: ignaBack(d, l, top); break;
    case Build::Maiden: nalBack(d, l, top); break;
    case Build::Light: galBack(d, l, top); break;
    }
    return finish(img);
}

// Texture for hair painted flat in the hair colour within `r`: the lower part in shadow and darker
// strands running down it (the shine rows, in other colours, stay as they are).
void shadeHair(Px& d, const GodLook& l, const QRect& r)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            if (x < 0 || y < 0 || x >= d.img.width() || y >= d.img.height() || d.img.pixelColor(x, y) != l.hair)
                continue;
            const double t = double(y - r.top()) / r.height();
            QColor c = mix(l.hair, l.hairDark, std::max(0.0, t - 0.3) * 0.9);
            if ((x + y / 5) % 3 == 0 && y > r.top() + 5)
                c = mix(c, l.hairDark, 0.5);
            d.p(x, y, c);
        }
}

// Facing left; the right pose is this mirrored.
QImage godLeft(int god)
{
    const GodLook& l = godLook(god);
    const Build b = buildOf(god);
    QImage img = newSprite(32, 32);
    Px d{img};
    const int top = headTop(b);
    const QColor boots = shade(l.mainDark, 0.7);
    // behind: cape / far arm / back weapon
    if (b == Build::Knight) {
        d.g(15, 15, 7, 13, l.cape, l.capeDark);
        d.r(20, 18, 3, 8, l.capeDark);
    }
    if (b == Build::Robe) { // the mantle down his back and the round shield on the far arm, seen edge-on
        d.g(17, 15, 5, 11, l.cape, l.capeDark);
        d.r(17, 25, 5, 1, l.trim);
        d.r(21, 16, 3, 10, l.capeDark);
        d.r(22, 17, 2, 8, l.cape);
        d.r(22, 20, 2, 2, l.trim);
    }
    if (b == Build::Maiden) { // the sash's bow at the small of her back
        d.r(21, 20, 2, 2, l.cape);
        d.r(21, 22, 1, 4, l.capeDark);
    }
    // legs in stride
    if (b == Build::Robe || b == Build::Maiden) {
        d.g(11, 15, 10, 14, l.main, l.mainDark);
        d.r(10, 24, 12, 5, l.mainDark);
        d.r(11, 24, 10, 4, l.main);
        if (b == Build::Robe) {
            d.r(12, 15, 9, 4, l.cape);
            d.r(12, 18, 9, 1, l.trim);
            d.r(11, 22, 10, 1, l.trim); // the gold sash
        } else {
            d.r(11, 20, 10, 1, l.cape);
        }
        d.r(10, 29, 3, 1, boots);
    } else {
        const int w = b == Build::Big ? 4 : 3;
        d.r(11, 23, w, 5, l.mainDark);
        d.r(17, 23, w, 5, shade(l.mainDark, 0.8));
        d.r(10, 28, w + 1, 2, boots);
        d.r(17, 28, w + 1, 2, boots);
        if (b == Build::Girl) {
            d.r(11, 23, 3, 4, l.skin);
            d.r(17, 23, 3, 4, shade(l.skin, 0.9));
        }
        // torso
        const int x0 = b == Build::Big ? 10 : 12, tw = b == Build::Big ? 12 : 8;
        d.g(x0, 14 + (b == Build::Big ? 0 : 1), tw, 9, shade(l.main, 1.1), l.mainDark);
        if (b == Build::Girl) {
            d.r(11, 20, 10, 3, l.cape);
            for (int x = 11; x < 21; x += 3)
                d.p(x, 23, l.main), d.p(x + 1, 23, l.trim); // the flame hem
        }
        if (b == Build::Knight || b == Build::Big)
            d.r(x0, 15, tw, 1, l.trim);
        if (b == Build::Light)
            d.r(12, 15, 9, 2, l.cape), d.r(20, 16, 4, 2, l.cape), d.r(22, 18, 2, 2, l.capeDark);
    }
    // head in profile: face on the left
    d.r(10, top + 4, 8, 7, l.skin);
    d.r(9, top + 7, 1, 2, l.skin); // nose
    d.r(10, top + 10, 7, 1, l.skinDark);
    d.r(11, top + 6, 2, 1, pal::ink);
    d.r(11, top + 7, 2, 2, l.eyes);
    d.p(11, top + 7, QColor(255, 255, 255));
    d.p(12, top + 9, QColor(200, 110, 100));
    switch (b) {
    case Build::Big:
        d.r(9, top, 14, 5, QColor(110, 60, 160));
        d.r(9, top + 4, 14, 1, l.trim);
        d.r(16, top + 4, 7, 7, QColor(90, 46, 130));
        d.r(16, top - 3, 2, 3, l.trim);
        break;
    case Build::Maiden:
        d.r(10, top, 12, 5, l.hair);
        d.r(16, top + 3, 7, 16, l.hair);
        d.r(18, top + 5, 4, 14, l.hairDark);
        d.r(19, top + 6, 1, 11, l.hair); // locks falling down her back
        d.r(21, top + 9, 1, 9, shade(l.hair, 0.85));
        d.p(17, top + 19, l.hairDark), d.p(20, top + 19, l.hairDark);
        d.r(10, top + 1, 12, 1, shade(l.hair, 1.35));
        break;
    case Build::Girl:
        d.r(10, top, 12, 5, l.hair);
        d.r(16, top + 3, 6, 7, l.hair);
        d.r(21, top - 2, 4, 4, l.hair);
        d.r(23, top + 2, 3, 8, l.hairDark);
        d.r(10, top + 1, 10, 1, shade(l.hair, 1.3));
        break;
    default:
        d.r(10, top, 12, 5, l.hair);
        d.r(16, top + 3, 6, 7, l.hair);
        d.r(10, top + 1, 12, 1, shade(l.hair, 1.3));
        if (b == Build::Knight)
            d.p(12, top - 1, l.hair), d.p(16, top - 1, l.hair), d.p(20, top - 1, l.hair), d.p(22, top + 2, l.hair);
        if (b == Build::Light)
            d.r(21, top + 1, 4, 3, l.hair), d.p(25, top + 2, l.hair);
        if (b == Build::Robe)
            d.r(10, top + 2, 12, 1, l.trim);
        break;
    }
    if (b == Build::Big) { // the helm: its shine, the lightning on its side, cheek guard and dark hair at the nape
        d.r(10, top + 1, 11, 1, QColor(160, 110, 210));
        d.p(20, top + 1, l.trim), d.p(19, top + 2, l.trim), d.p(20, top + 2, l.trim), d.p(19, top + 3, l.trim);
        d.r(15, top + 5, 1, 5, QColor(70, 34, 104));
        d.r(16, top + 7, 6, 1, QColor(70, 34, 104));
        d.r(17, top + 10, 5, 1, l.hair);
    } else {
        shadeHair(d, l, QRect(9, top - 3, 17, 24));
    }
    // the ear in the middle of the profile, where the hair leaves it free
    if (b == Build::Knight || b == Build::Robe || b == Build::Light || b == Build::Girl) {
        d.r(17, top + 6, 2, 2, l.skin);
        d.p(17, top + 7, l.skinDark);
    }
    if (b == Build::Maiden)
        d.p(17, top + 3, QColor(250, 250, 255)); // pearl ornament
    // near arm and what it holds, forward (to the left)
    const QColor sleeve = b == Build::Girl ? l.skin : l.main;
    d.r(12, 16, 3, 6, sleeve);
    d.r(12, 21, 3, 2, l.skin);
    switch (b) {
    case Build::Knight:
        d.r(6, 19, 7, 2, QColor(230, 236, 250)); // sword held forward
        d.r(6, 20, 7, 1, QColor(150, 160, 190));
        d.r(12, 18, 1, 4, pal::gold);
        d.r(5, 19, 1, 1, QColor(230, 236, 250));
        d.r(11, 15, 4, 3, l.trim);
        break;
    case Build::Girl: flame(d, 7, 17); break;
    case Build::Robe: staff(d, 8, 3); break;
    case Build::Big: hammer(d, 5, 8); d.r(10, 14, 5, 4, l.trim); break;
    case Build::Maiden: orb(d, 8, 18); break;
    case Build::Light: spear(d, 9, 1); break;
    }
    return finish(img);
}

// ---------------------------------------------------------------- bosses and demons

QImage baldFront(bool side)
{
    QImage img = newSprite(32, 32);
    Px d{img};
    const QColor armour(46, 42, 56), armourL(90, 86, 104), cape(160, 16, 24), capeD(90, 6, 14), horn(230, 220, 190);
    if (!side) {
        d.r(5, 10, 22, 20, capeD);
        d.r(6, 10, 20, 19, cape);
        d.g(9, 11, 14, 12, armourL, armour);
        d.r(7, 10, 5, 5, armourL);
        d.r(20, 10, 5, 5, armourL);
        d.r(14, 14, 4, 6, QColor(160, 20, 30)); // red gem crest on the chest
        d.r(15, 15, 2, 2, QColor(255, 90, 90));
        d.r(10, 23, 5, 6, armour);
        d.r(17, 23, 5, 6, armour);
        d.r(9, 28, 6, 2, QColor(24, 20, 30));
        d.r(17, 28, 6, 2, QColor(24, 20, 30));
        // great sword planted in front
        d.r(15, 16, 2, 14, QColor(200, 206, 220));
        d.r(12, 15, 8, 2, QColor(180, 140, 40));
        d.r(15, 12, 2, 3, QColor(80, 40, 20));
        // horned helm
        d.g(11, 2, 10, 9, armourL, armour);
        d.r(12, 6, 8, 2, QColor(16, 10, 14));
        d.r(13, 6, 2, 1, QColor(255, 50, 40));
        d.r(17, 6, 2, 1, QColor(255, 50, 40));
        d.r(8, 1, 3, 3, horn);
        d.r(7, 0, 2, 2, horn);
        d.r(21, 1, 3, 3, horn);
        d.r(23, 0, 2, 2, horn);
    } else {
        d.r(14, 10, 12, 19, cape);
        d.r(22, 12, 4, 16, capeD);
        d.g(10, 11, 12, 12, armourL, armour);
        d.r(12, 23, 5, 6, armour);
        d.r(17, 23, 4, 6, shade(armour, 0.8));
        d.r(10, 28, 7, 2, QColor(24, 20, 30));
        d.r(17, 28, 6, 2, QColor(24, 20, 30));
        d.g(10, 2, 10, 9, armourL, armour);
        d.r(10, 6, 5, 2, QColor(16, 10, 14));
        d.r(11, 6, 2, 1, QColor(255, 50, 40));
        d.r(18, 1, 3, 3, horn);
        d.r(20, 0, 3, 2, horn);
        // sword held forward
        d.r(2, 17, 11, 2, QColor(200, 206, 220));
        d.r(12, 15, 2, 6, QColor(180, 140, 40));
        d.r(13, 16, 4, 4, armourL);
    }
    return finish(img);
}

QImage belzFront()
{
    QImage img = newSprite(32, 32);
    Px d{img};
    const QColor shell(34, 60, 40), shellL(70, 110, 70), wing(170, 210, 220, 255), wingD(90, 130, 150);
    // wings
    d.r(1, 6, 9, 14, wingD);
    d.r(2, 7, 7, 12, wing);
    d.r(22, 6, 9, 14, wingD);
    d.r(23, 7, 7, 12, wing);
    for (int i = 0; i < 4; ++i)
        d.r(3, 9 + i * 3, 6, 1, wingD), d.r(23, 9 + i * 3, 6, 1, wingD);
    // body: carapace robe
    d.g(9, 12, 14, 17, shellL, shell);
    d.r(15, 13, 2, 15, QColor(20, 36, 24));
    d.r(10, 16, 12, 1, QColor(120, 150, 60));
    d.r(10, 21, 12, 1, QColor(120, 150, 60));
    d.r(7, 13, 3, 8, shell);
    d.r(22, 13, 3, 8, shell);
    d.r(6, 20, 3, 3, QColor(140, 170, 120));
    d.r(23, 20, 3, 3, QColor(140, 170, 120));
    d.r(10, 29, 4, 2, QColor(20, 30, 20));
    d.r(18, 29, 4, 2, QColor(20, 30, 20));
    // head with compound eyes and a crown
    d.g(11, 4, 10, 8, QColor(80, 100, 70), QColor(40, 56, 40));
    d.r(11, 6, 4, 4, QColor(200, 20, 30));
    d.r(17, 6, 4, 4, QColor(200, 20, 30));
    d.p(12, 7, QColor(255, 140, 140));
    d.p(18, 7, QColor(255, 140, 140));
    d.r(14, 10, 4, 2, QColor(30, 20, 20));
    d.r(11, 1, 10, 3, QColor(220, 170, 40));
    d.p(11, 0, QColor(250, 220, 80));
    d.p(15, 0, QColor(250, 220, 80));
    d.p(16, 0, QColor(250, 220, 80));
    d.p(20, 0, QColor(250, 220, 80));
    d.p(15, 2, QColor(200, 30, 40));
    // antennae
    d.p(12, 0, QColor(30, 40, 30));
    d.p(19, 0, QColor(30, 40, 30));
    return finish(img);
}

QImage sataFront()
{
    QImage img = newSprite(32, 32);
    Px d{img};
    const QColor skin(190, 40, 40), skinD(120, 20, 24), robe(80, 30, 110), robeD(40, 12, 60), wing(30, 20, 34), horn(236, 226, 200);
    // bat wings
    for (int i = 0; i < 10; ++i) {
        d.r(0 + i / 2, 4 + i, 9 - i / 2, 1, wing);
        d.r(23, 4 + i, 9 - i / 2, 1, wing);
    }
    d.r(1, 14, 8, 4, wing);
    d.r(23, 14, 8, 4, wing);
    d.p(2, 18, wing), d.p(5, 18, wing), d.p(29, 18, wing), d.p(26, 18, wing);
    // body
    d.g(9, 12, 14, 18, robe, robeD);
    d.r(12, 12, 8, 6, skin); // bare chest
    d.r(12, 17, 8, 1, skinD);
    d.r(9, 18, 14, 1, QColor(220, 170, 40));
    d.r(15, 19, 2, 10, QColor(220, 170, 40));
    d.r(7, 12, 3, 9, skin);
    d.r(22, 12, 3, 9, skin);
    d.r(6, 21, 4, 2, skinD);
    d.r(22, 21, 4, 2, skinD);
    d.r(10, 30, 5, 1, QColor(20, 10, 20));
    d.r(17, 30, 5, 1, QColor(20, 10, 20));
    // head and great horns
    d.g(11, 3, 10, 9, skin, skinD);
    d.r(12, 6, 3, 2, QColor(255, 230, 60));
    d.r(17, 6, 3, 2, QColor(255, 230, 60));
    d.r(12, 5, 3, 1, QColor(40, 0, 0));
    d.r(17, 5, 3, 1, QColor(40, 0, 0));
    d.r(13, 9, 6, 1, QColor(60, 0, 0));
    d.p(13, 10, Qt::white), d.p(18, 10, Qt::white);
    d.r(8, 2, 3, 4, horn), d.r(6, 0, 3, 3, horn), d.r(5, 3, 2, 2, horn);
    d.r(21, 2, 3, 4, horn), d.r(23, 0, 3, 3, horn), d.r(25, 3, 2, 2, horn);
    return finish(img);
}

QImage demonTroop()
{
    QImage img = newSprite(32, 32);
    Px d{img};
    // three horned imp soldiers, the front one largest
    auto imp = [&](int x, int y, const QColor& body, bool big) {
        const int s = big ? 1 : 0;
        d.r(x + 9 + s, y - 2, 1, 20, QColor(100, 70, 40)); // spear
        d.r(x + 8 + s, y - 4, 3, 3, QColor(200, 200, 210));
        d.g(x + 1, y + 6, 7 + s, 7 + s, body, shade(body, 0.6));
        d.r(x + 1, y + 13 + s, 2, 3, shade(body, 0.5));
        d.r(x + 5 + s, y + 13 + s, 2, 3, shade(body, 0.5));
        d.g(x + 1, y, 7 + s, 6, shade(body, 1.2), body);
        d.r(x + 2, y + 2, 2, 1, QColor(255, 220, 40));
        d.r(x + 5 + s, y + 2, 2, 1, QColor(255, 220, 40));
        d.r(x + 3, y + 4, 3 + s, 1, QColor(40, 0, 0));
        d.p(x + 1, y - 1, QColor(230, 220, 200));
        d.p(x, y - 2, QColor(230, 220, 200));
        d.p(x + 7 + s, y - 1, QColor(230, 220, 200));
        d.p(x + 8 + s, y - 2, QColor(230, 220, 200));
        d.r(x + 8 + s, y + 7, 2, 2, shade(body, 1.1)); // hand on spear
        d.r(x - 1, y + 7, 3, 5, QColor(60, 50, 60));   // small shield
    };
    imp(18, 4, QColor(120, 40, 140), false);
    imp(3, 5, QColor(120, 40, 140), false);
    imp(9, 12, QColor(170, 40, 50), true);
    return finish(img);
}

// ---------------------------------------------------------------- castles and town

// A castle's curtain wall across the sprite from row `top` to the bottom, shaded from `face`
// down to `foot`, with 2-pixel crenels of `crenel` every 4 pixels along its top.
void curtainWall(Px& d, int top, const QColor& face, const QColor& foot, const QColor& crenel)
{
    d.g(2, top, 28, 30 - top, face, foot);
    for (int x = 2; x < 30; x += 4)
        d.r(x, top - 2, 2, 2, crenel);
}

QImage godsCastle()
{
    QImage img = newSprite(32, 32);
    Px d{img};
    const QColor wall(232, 234, 244), wallD(170, 176, 200), roof(40, 90, 200), roofL(90, 150, 240), gold(240, 196, 60);
    curtainWall(d, 17, wall, wallD, wall);
    d.r(13, 22, 6, 8, QColor(60, 40, 30)); // gate
    d.r(14, 23, 4, 7, QColor(110, 76, 40));
    d.r(13, 21, 6, 1, gold);
    // side towers
    for (int x : {1, 24}) {
        d.g(x, 9, 7, 21, wall, wallD);
        d.r(x, 4, 7, 1, roofL);
        for (int i = 0; i < 5; ++i)
            d.r(x + 3 - i * 7 / 10 - (i > 2 ? 1 : 0), 4 + i, 1 + i * 14 / 10 + (i > 2 ? 2 : 0), 1, roof);
        d.r(x, 8, 7, 1, roof);
        d.r(x + 3, 2, 1, 2, gold);
        d.r(x + 2, 12, 3, 3, QColor(40, 60, 120));
    }
    // central keep
    d.g(10, 7, 12, 15, wall, wallD);
    for (int i = 0; i < 6; ++i)
        d.r(16 - i - 1, 1 + i, 2 + 2 * i, 1, i < 2 ? roofL : roof);
    d.r(9, 7, 14, 1, roof);
    d.r(15, 0, 2, 1, gold);
    d.r(13, 10, 2, 3, QColor(40, 60, 120));
    d.r(17, 10, 2, 3, QColor(40, 60, 120));
    d.r(15, 15, 2, 2, gold);
    return finish(img);
}

QImage demonsCastle()
{
    QImage img = newSprite(32, 32);
    Px d{img};
    const QColor wall(56, 48, 62), wallL(92, 80, 100), wallD(30, 24, 36), glow(255, 60, 30), roof(110, 10, 24);
    curtainWall(d, 16, wallL, wallD, wall);
    // gate like a fanged maw
    d.r(12, 21, 8, 9, QColor(20, 0, 0));
    d.r(13, 22, 6, 8, QColor(150, 20, 10));
    d.p(13, 22, Qt::white), d.p(15, 22, Qt::white), d.p(17, 22, Qt::white);
    // spiked towers
    for (int x : {1, 25}) {
        d.g(x, 7, 6, 23, wallL, wallD);
        d.r(x + 2, 1, 2, 6, roof);
        d.r(x + 1, 4, 4, 3, roof);
        d.r(x + 2, 11, 2, 3, glow);
    }
    d.g(9, 5, 14, 14, wallL, wall);
    d.r(15, 0, 2, 5, roof);
    d.r(11, 2, 2, 4, roof);
    d.r(19, 2, 2, 4, roof);
    d.r(12, 9, 2, 3, glow);
    d.r(18, 9, 2, 3, glow);
    d.r(15, 13, 2, 2, glow);
    // red haze at the foot
    for (int x = 2; x < 30; ++x)
        if (x % 3 == 0)
            d.p(x, 29, QColor(160, 30, 30));
    return finish(img);
}

QImage townSprite()
{
    QImage img = newSprite(32, 32);
    Px d{img};
    auto house = [&](int x, int y, int w, const QColor& roofC) {
        d.g(x, y + 5, w, 7, QColor(236, 220, 190), QColor(190, 170, 140));
        d.r(x + w / 2 - 1, y + 8, 3, 4, QColor(110, 70, 40));
        d.r(x + 1, y + 7, 2, 2, QColor(90, 140, 200));
        if (w > 8)
            d.r(x + w - 3, y + 7, 2, 2, QColor(90, 140, 200));
        for (int i = 0; i < 5; ++i)
            d.r(x - 1 + (4 - i) * w / 10, y + i, w + 2 - 2 * ((4 - i) * w / 10), 1, i == 0 ? shade(roofC, 1.3) : roofC);
        d.r(x - 1, y + 4, w + 2, 1, shade(roofC, 0.7));
    };
    house(3, 3, 10, QColor(190, 50, 40));
    house(18, 2, 11, QColor(60, 110, 170));
    // low wall with a gate
    d.g(1, 22, 30, 6, QColor(170, 160, 150), QColor(110, 100, 96));
    for (int x = 1; x < 31; x += 3)
        d.r(x, 21, 2, 1, QColor(170, 160, 150));
    d.r(13, 23, 6, 5, QColor(70, 46, 30));
    house(10, 10, 12, QColor(200, 120, 40));
    d.r(26, 15, 2, 7, QColor(90, 60, 30)); // flag
    d.r(28, 15, 3, 2, QColor(240, 200, 40));
    d.r(2, 28, 28, 1, QColor(96, 86, 80));
    return finish(img);
}

void makeSprites(const QDir& out)
{
    const QDir ui = subdir(out, QStringLiteral("ui"));
    for (int g = 1; g <= 6; ++g)
        for (int pose = 1; pose <= 4; ++pose)
            savePng(godSprite(g, pose), ui.filePath(QStringLiteral("%1_%2.png").arg(QLatin1String(godLook(g).name)).arg(pose)));
    savePng(bossSprite(1, 1), ui.filePath(QStringLiteral("bald_1.png")));
    savePng(bossSprite(1, 2), ui.filePath(QStringLiteral("bald_2.png")));
    savePng(bossSprite(2, 1), ui.filePath(QStringLiteral("belz_1.png")));
    savePng(bossSprite(3, 1), ui.filePath(QStringLiteral("sata_1.png")));
    savePng(bossSprite(1, 1), ui.filePath(QStringLiteral("bal.png")));
    savePng(bossSprite(2, 1), ui.filePath(QStringLiteral("bel.png")));
    savePng(bossSprite(3, 1), ui.filePath(QStringLiteral("sat.png")));
    savePng(demonSprite(), ui.filePath(QStringLiteral("mons.png")));
    savePng(godsCastle(), ui.filePath(QStringLiteral("gcastle.png")));
    savePng(demonsCastle(), ui.filePath(QStringLiteral("dcastle.png")));
    savePng(townSprite(), ui.filePath(QStringLiteral("town.png")));
}

} // namespace

QImage godSprite(int god, int pose)
{
    if (god < 1 || god > 6)
        god = 1;
    switch (pose) {
    case 2: return godBack(god);
    case 3: return godLeft(god);
    case 4: return mirrored(godLeft(god));
    default: return godFront(god);
    }
}

QImage bossSprite(int boss, int pose)
{
    switch (boss) {
    case 2: return belzFront();
    case 3: return sataFront();
    // His side view faces right: in the stage 2 hall he steps toward the water goddess on his right.
    default: return pose == 2 ? mirrored(baldFront(true)) : baldFront(false);
    }
}

QImage demonSprite() { return demonTroop(); }

} // namespace tvr::art

TVR_ART_MODULE(field_sprites, &tvr::art::makeSprites)
