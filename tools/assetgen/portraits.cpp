// Portraits of the six gods for the side panel (visual/<name>dis.bmp, 360x390):
// the picture on white in the left half, its mask (black figure) in the right half.
// Each is painted at 180x390 with antialiased paths on a transparent ground, then
// hardened and outlined so the mask edge is crisp. Looks follow characters.md.
#include "art.h"

#include <QPainterPath>

#include <cmath>

namespace tvr::art {
namespace {

struct Painter {
    QPainter& p;
    void fill(const QPainterPath& path, const QBrush& b, const QColor& line = pal::ink, double w = 1.6)
    {
        p.setPen(line.alpha() ? QPen(line, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : QPen(Qt::NoPen));
        p.setBrush(b);
        p.drawPath(path);
    }
    void stroke(const QPainterPath& path, const QColor& c, double w)
    {
        p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
};

QLinearGradient vgrad(double y0, double y1, const QColor& a, const QColor& b)
{
    QLinearGradient g(0, y0, 0, y1);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

QLinearGradient hgrad(double x0, double x1, const QColor& a, const QColor& b)
{
    QLinearGradient g(x0, 0, x1, 0);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    return g;
}

// A pointed lock of hair from the root (r) to the tip (t), `w` wide at the root, bending by `bend`.
QPainterPath lock(QPointF r, QPointF t, double w, double bend)
{
    const QPointF d = t - r;
    const double len = std::hypot(d.x(), d.y());
    const QPointF n(-d.y() / len, d.x() / len);
    QPainterPath path;
    path.moveTo(r + n * (w / 2));
    path.quadTo(r + d * 0.5 + n * (w / 2 + bend), t);
    path.quadTo(r + d * 0.5 + n * (-w / 2 + bend), r - n * (w / 2));
    path.closeSubpath();
    return path;
}

QPainterPath ellipse(double cx, double cy, double rx, double ry)
{
    QPainterPath p;
    p.addEllipse(QPointF(cx, cy), rx, ry);
    return p;
}

QPainterPath poly(std::initializer_list<QPointF> pts)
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

struct Style {
    bool longHair = false, ponytail = false, spiky = false, helm = false, robe = false, big = false, female = false;
    bool scarf = false, bareShoulders = false;
    int weapon = 0; // 1 sword, 2 flame, 3 staff+shield, 4 hammer, 5 orb, 6 spear
};

Style styleOf(int god)
{
    Style s;
    switch (god) {
    case 1: s.spiky = true; s.weapon = 1; break;
    case 2: s.ponytail = true; s.female = true; s.bareShoulders = true; s.weapon = 2; break;
    case 3: s.robe = true; s.weapon = 3; break;
    case 4: s.helm = true; s.big = true; s.weapon = 4; break;
    case 5: s.longHair = true; s.robe = true; s.female = true; s.weapon = 5; break;
    default: s.scarf = true; s.spiky = true; s.weapon = 6; break;
    }
    return s;
}

void drawEye(Painter& d, double cx, double cy, bool left, const GodLook& l, const Style& s)
{
    QPainter& p = d.p;
    const double w = 11.5, h = s.female ? 15 : 11;
    // white
    QPainterPath white;
    white.moveTo(cx - w, cy);
    white.cubicTo(cx - w * 0.6, cy - h, cx + w * 0.6, cy - h, cx + w, cy - (left ? 2 : 2));
    white.cubicTo(cx + w * 0.5, cy + h * 0.9, cx - w * 0.5, cy + h * 0.9, cx - w, cy);
    d.fill(white, QColor(255, 255, 255), QColor(0, 0, 0, 0));
    // iris with a gradient, pupil and two glints
    p.save();
    p.setClipPath(white);
    QRadialGradient ig(QPointF(cx, cy + 3), h * 1.1);
    ig.setColorAt(0, shade(l.eyes, 1.5));
    ig.setColorAt(0.6, l.eyes);
    ig.setColorAt(1, shade(l.eyes, 0.4));
    d.fill(ellipse(cx + (left ? 1 : -1), cy + 1, 7, h * 0.95), ig, shade(l.eyes, 0.3), 1);
    d.fill(ellipse(cx + (left ? 1 : -1), cy + 1, 3, h * 0.5), QColor(10, 10, 30), QColor(0, 0, 0, 0));
    d.fill(ellipse(cx - 2.5, cy - 2.5, 2.6, 2.6), QColor(255, 255, 255), QColor(0, 0, 0, 0));
    d.fill(ellipse(cx + 3, cy + 4, 1.3, 1.3), QColor(255, 255, 255, 220), QColor(0, 0, 0, 0));
    p.restore();
    // upper lid line, thick, with a flick at the outer corner
    QPainterPath lid;
    const double outer = left ? cx - w : cx + w, inner = left ? cx + w : cx - w;
    lid.moveTo(outer - (left ? 2 : -2), cy + 1);
    lid.cubicTo(cx - (left ? 6 : -6), cy - h - 1, cx + (left ? 6 : -6), cy - h - 1, inner, cy - 1);
    d.stroke(lid, QColor(30, 14, 14), s.female ? 3.2 : 2.6);
    if (s.female)
        d.stroke(lock(QPointF(outer, cy - 1), QPointF(outer - (left ? 4 : -4), cy - 5), 1.5, 0), QColor(30, 14, 14), 1.5);
    QPainterPath lower;
    lower.moveTo(cx - w * 0.6, cy + h * 0.75);
    lower.quadTo(cx, cy + h * 0.95, cx + w * 0.6, cy + h * 0.75);
    d.stroke(lower, QColor(120, 60, 50, 180), 1);
}

QImage paintGod(int god)
{
    const GodLook& l = godLook(god);
    const Style s = styleOf(god);
    QImage img = newSprite(180, 390);
    QPainter qp;
    beginPainter(qp, img, true);
    Painter d{qp};

    const double cx = 90;
    const double headTop = s.big ? 34 : 44;
    const double chin = headTop + 104;
    const double faceW = s.big ? 38 : 34;
    const double shoulderY = chin + 30;
    const double shoulderW = s.big ? 64 : (s.female ? 46 : 54);
    const double waistW = shoulderW * (s.female ? 0.62 : 0.78);

    // ---- cape / back hair / things behind
    if (god == 1 || god == 4 || god == 3) {
        QPainterPath cape;
        cape.moveTo(cx - shoulderW + 6, shoulderY);
        cape.cubicTo(cx - shoulderW - 20, 260, cx - shoulderW - 26, 340, cx - shoulderW - 16, 390);
        cape.lineTo(cx + shoulderW + 16, 390);
        cape.cubicTo(cx + shoulderW + 26, 340, cx + shoulderW + 20, 260, cx + shoulderW - 6, shoulderY);
        cape.closeSubpath();
        d.fill(cape, hgrad(cx - 100, cx + 100, l.cape, l.capeDark));
        d.stroke(lock(QPointF(cx - shoulderW - 4, 250), QPointF(cx - shoulderW - 12, 385), 2, 6), shade(l.capeDark, 0.7), 2);
        d.stroke(lock(QPointF(cx + shoulderW + 4, 250), QPointF(cx + shoulderW + 12, 385), 2, -6), shade(l.capeDark, 0.7), 2);
    }
    if (s.weapon == 6) { // spear behind the shoulder
        d.fill(poly({{150, 12}, {156, 12}, {156, 390}, {150, 390}}), hgrad(150, 156, QColor(170, 120, 70), QColor(90, 56, 26)));
        d.fill(poly({{153, 0}, {163, 26}, {153, 40}, {143, 26}}), hgrad(143, 163, QColor(250, 252, 255), QColor(150, 160, 180)));
        d.fill(poly({{144, 40}, {162, 40}, {160, 46}, {146, 46}}), QColor(40, 190, 140));
    }
    if (s.weapon == 4) { // hammer over the shoulder
        d.fill(poly({{128, 60}, {136, 58}, {150, 300}, {142, 302}}), hgrad(128, 150, QColor(140, 90, 50), QColor(80, 50, 26)));
        d.fill(poly({{104, 30}, {164, 18}, {172, 62}, {112, 74}}), vgrad(18, 74, QColor(220, 220, 236), QColor(100, 100, 120)));
        d.fill(poly({{126, 40}, {144, 36}, {138, 48}, {150, 46}, {132, 64}, {136, 52}, {124, 54}}), QColor(255, 226, 40), QColor(120, 90, 0), 1);
    }
    if (s.longHair) {
        QPainterPath back;
        back.moveTo(cx - faceW - 10, headTop + 40);
        back.cubicTo(cx - faceW - 40, 200, cx - faceW - 44, 300, cx - faceW - 20, 372);
        back.lineTo(cx + faceW + 20, 372);
        back.cubicTo(cx + faceW + 44, 300, cx + faceW + 40, 200, cx + faceW + 10, headTop + 40);
        back.closeSubpath();
        d.fill(back, hgrad(cx - 80, cx + 80, l.hair, l.hairDark));
        for (int i = -3; i <= 3; ++i)
            d.stroke(lock(QPointF(cx + i * 12, 200), QPointF(cx + i * 16, 366), 1, i * 2), shade(l.hairDark, 0.8), 1.2);
    }
    if (s.ponytail) {
        QPainterPath tail = lock(QPointF(cx + 34, headTop + 6), QPointF(cx + 78, 250), 34, 26);
        d.fill(tail, hgrad(cx + 20, cx + 90, l.hair, l.hairDark));
        d.stroke(lock(QPointF(cx + 44, headTop + 30), QPointF(cx + 76, 240), 1, 18), shade(l.hairDark, 0.8), 1.3);
    }

    // ---- body
    const double waist = 300;
    QPainterPath torso;
    torso.moveTo(cx - shoulderW, shoulderY + 8);
    torso.quadTo(cx - shoulderW, shoulderY - 6, cx - 20, shoulderY - 8);
    torso.lineTo(cx + 20, shoulderY - 8);
    torso.quadTo(cx + shoulderW, shoulderY - 6, cx + shoulderW, shoulderY + 8);
    torso.cubicTo(cx + shoulderW + 2, shoulderY + 60, cx + waistW, waist - 60, cx + waistW, waist);
    torso.lineTo(cx - waistW, waist);
    torso.cubicTo(cx - waistW, waist - 60, cx - shoulderW - 2, shoulderY + 60, cx - shoulderW, shoulderY + 8);
    torso.closeSubpath();
    // neck
    d.fill(poly({{cx - 13, chin - 16}, {cx + 13, chin - 16}, {cx + 15, shoulderY}, {cx - 15, shoulderY}}), hgrad(cx - 15, cx + 15, l.skin, l.skinDark));
    if (s.robe) {
        QPainterPath robe;
        robe.moveTo(cx - shoulderW, shoulderY + 6);
        robe.quadTo(cx - shoulderW, shoulderY - 6, cx - 18, shoulderY - 8);
        robe.lineTo(cx + 18, shoulderY - 8);
        robe.quadTo(cx + shoulderW, shoulderY - 6, cx + shoulderW, shoulderY + 6);
        robe.cubicTo(cx + shoulderW + 6, 300, cx + shoulderW + 18, 360, cx + shoulderW + 24, 390);
        robe.lineTo(cx - shoulderW - 24, 390);
        robe.cubicTo(cx - shoulderW - 18, 360, cx - shoulderW - 6, 300, cx - shoulderW, shoulderY + 6);
        robe.closeSubpath();
        d.fill(robe, hgrad(cx - 90, cx + 90, shade(l.main, 1.15), l.mainDark));
        for (int i = -2; i <= 2; ++i)
            d.stroke(lock(QPointF(cx + i * 18, 250), QPointF(cx + i * 26, 388), 1, i * 3), shade(l.mainDark, 0.75), 1.4);
        // sash and collar trim
        d.fill(poly({{cx - shoulderW + 6, 262}, {cx + shoulderW - 6, 262}, {cx + shoulderW - 4, 276}, {cx - shoulderW + 4, 276}}), hgrad(cx - 60, cx + 60, l.trim, shade(l.trim, 0.6)));
        QPainterPath collar;
        collar.moveTo(cx - 26, shoulderY - 8);
        collar.lineTo(cx, shoulderY + 40);
        collar.lineTo(cx + 26, shoulderY - 8);
        d.stroke(collar, l.trim, 5);
        if (god == 3) { // gaea's brown mantle over the shoulders
            QPainterPath mantle;
            mantle.moveTo(cx - shoulderW - 6, shoulderY + 30);
            mantle.quadTo(cx - shoulderW, shoulderY - 10, cx, shoulderY - 10);
            mantle.quadTo(cx + shoulderW, shoulderY - 10, cx + shoulderW + 6, shoulderY + 30);
            mantle.quadTo(cx, shoulderY + 56, cx - shoulderW - 6, shoulderY + 30);
            d.fill(mantle, vgrad(shoulderY - 10, shoulderY + 50, l.cape, l.capeDark));
        }
    } else {
        d.fill(torso, hgrad(cx - 80, cx + 80, shade(l.main, 1.2), l.mainDark));
        if (s.bareShoulders) {
            // skin above a strapless top
            d.fill(poly({{cx - shoulderW, shoulderY + 4}, {cx + shoulderW, shoulderY + 4}, {cx + shoulderW - 4, shoulderY + 36}, {cx - shoulderW + 4, shoulderY + 36}}), hgrad(cx - 60, cx + 60, l.skin, l.skinDark));
            QPainterPath top;
            top.moveTo(cx - shoulderW + 4, shoulderY + 34);
            top.quadTo(cx, shoulderY + 24, cx + shoulderW - 4, shoulderY + 34);
            top.cubicTo(cx + shoulderW, shoulderY + 70, cx + waistW, waist - 40, cx + waistW, waist);
            top.lineTo(cx - waistW, waist);
            top.cubicTo(cx - waistW, waist - 40, cx - shoulderW, shoulderY + 70, cx - shoulderW + 4, shoulderY + 34);
            top.closeSubpath();
            d.fill(top, hgrad(cx - 60, cx + 60, shade(l.main, 1.2), l.mainDark));
            // skirt with flame-shaped hem
            QPainterPath skirt;
            skirt.moveTo(cx - waistW, waist - 6);
            skirt.lineTo(cx + waistW, waist - 6);
            skirt.lineTo(cx + shoulderW + 6, 360);
            for (int i = 0; i < 6; ++i) {
                const double x0 = cx + shoulderW + 6 - (i + 1) * (2 * shoulderW + 12) / 6.0;
                skirt.quadTo(x0 + 14, 384, x0, 360);
            }
            skirt.closeSubpath();
            d.fill(skirt, vgrad(waist, 384, l.cape, l.capeDark));
            d.fill(poly({{cx - 40, 360}, {cx - 24, 360}, {cx - 26, 390}, {cx - 38, 390}}), hgrad(cx - 40, cx - 24, l.skin, l.skinDark));
            d.fill(poly({{cx + 24, 360}, {cx + 40, 360}, {cx + 38, 390}, {cx + 26, 390}}), hgrad(cx + 24, cx + 40, l.skin, l.skinDark));
            d.stroke(lock(QPointF(cx - shoulderW + 10, shoulderY + 34), QPointF(cx + shoulderW - 10, shoulderY + 34), 1, -10), l.trim, 3);
        } else {
            // armour plates: breastplate seam, belt, tassets, legs below
            d.fill(poly({{cx - waistW, waist}, {cx + waistW, waist}, {cx + waistW + 6, 390}, {cx - waistW - 6, 390}}), hgrad(cx - 60, cx + 60, shade(l.mainDark, 1.1), shade(l.mainDark, 0.6)));
            d.stroke(poly({{cx, shoulderY + 10}, {cx, waist - 30}}), shade(l.mainDark, 0.7), 2);
            QPainterPath chest;
            chest.moveTo(cx - shoulderW + 14, shoulderY + 60);
            chest.quadTo(cx, shoulderY + 84, cx + shoulderW - 14, shoulderY + 60);
            d.stroke(chest, l.trim, 4);
            d.fill(poly({{cx - waistW - 1, waist - 26}, {cx + waistW + 1, waist - 26}, {cx + waistW, waist - 12}, {cx - waistW, waist - 12}}), hgrad(cx - 60, cx + 60, l.trim, shade(l.trim, 0.55)));
            jewel(qp, cx, waist - 19, 6, god == 4 ? QColor(250, 220, 40) : (god == 6 ? pal::emerald : pal::sapphire));
            for (int i = -1; i <= 1; i += 2) {
                QPainterPath tasset = poly({{cx + i * 4, waist - 12}, {cx + i * waistW, waist - 12}, {cx + i * (waistW + 12), waist + 40}, {cx + i * 8, waist + 48}});
                d.fill(tasset, vgrad(waist - 12, waist + 48, shade(l.main, 1.1), l.mainDark));
                d.stroke(lock(QPointF(cx + i * 8, waist + 30), QPointF(cx + i * (waistW + 8), waist + 24), 1, 0), l.trim, 2.5);
            }
            if (god == 4) { // lightning emblem
                d.fill(poly({{cx - 6, shoulderY + 20}, {cx + 12, shoulderY + 20}, {cx + 2, shoulderY + 40}, {cx + 12, shoulderY + 40}, {cx - 8, shoulderY + 70}, {cx - 2, shoulderY + 46}, {cx - 12, shoulderY + 46}}), QColor(255, 226, 40), QColor(110, 80, 0), 1.2);
            }
        }
        if (s.scarf) {
            QPainterPath sc;
            sc.moveTo(cx - 34, shoulderY - 14);
            sc.quadTo(cx, shoulderY + 8, cx + 34, shoulderY - 14);
            sc.lineTo(cx + 40, shoulderY + 6);
            sc.quadTo(cx, shoulderY + 30, cx - 40, shoulderY + 6);
            sc.closeSubpath();
            d.fill(sc, hgrad(cx - 40, cx + 40, l.cape, l.capeDark));
            d.fill(lock(QPointF(cx + 30, shoulderY + 4), QPointF(cx + 70, shoulderY + 110), 18, 14), hgrad(cx + 20, cx + 80, l.cape, l.capeDark));
        }
    }
    // shoulders: pauldrons or sleeves
    for (int i = -1; i <= 1; i += 2) {
        const double sx = cx + i * (shoulderW - 4);
        if (!s.robe && !s.bareShoulders) {
            d.fill(ellipse(sx, shoulderY + 10, s.big ? 28 : 22, s.big ? 22 : 18), QRadialGradient(QPointF(sx - 6, shoulderY), 30));
            QRadialGradient pg(QPointF(sx - 6, shoulderY + 2), 28);
            pg.setColorAt(0, shade(l.trim, 1.4));
            pg.setColorAt(0.5, l.trim);
            pg.setColorAt(1, shade(l.trim, 0.45));
            d.fill(ellipse(sx, shoulderY + 10, s.big ? 28 : 22, s.big ? 22 : 18), pg);
            d.fill(ellipse(sx, shoulderY + 14, s.big ? 20 : 15, s.big ? 12 : 10), hgrad(sx - 20, sx + 20, shade(l.main, 1.2), l.mainDark));
        }
        // arm down the side
        QPainterPath arm;
        const double ax = cx + i * (shoulderW + 2);
        const double ex = ax + i * 6, ey = shoulderY + 70; // elbow
        const double hx = cx + i * (waistW + 16), hy = 290;  // wrist
        arm.moveTo(ax - 13, shoulderY + 16);
        arm.lineTo(ax + 13, shoulderY + 16);
        arm.lineTo(ex + 11, ey);
        arm.lineTo(hx + 9, hy);
        arm.lineTo(hx - 9, hy);
        arm.lineTo(ex - 11, ey);
        arm.closeSubpath();
        const QColor sleeve = s.bareShoulders ? l.skin : (s.robe ? shade(l.main, 1.05) : l.mainDark);
        d.fill(arm, hgrad(ax - 14, ax + 14, shade(sleeve, 1.15), shade(sleeve, 0.75)));
        if (!s.bareShoulders && !s.robe)
            d.fill(poly({{(ex + hx) / 2 - 11 + i * 2, 240}, {(ex + hx) / 2 + 11 + i * 2, 240}, {hx + 10, 272}, {hx - 10, 272}}), hgrad(hx - 14, hx + 14, l.trim, shade(l.trim, 0.5)));
        d.fill(ellipse(hx, 296, 10, 12), hgrad(hx - 12, hx + 12, l.skin, l.skinDark));
    }

    // ---- weapons and props held in front
    switch (s.weapon) {
    case 1: { // sword held upright before the body, point up
        const double sx = cx + waistW + 16;
        d.fill(poly({{sx - 5, 110}, {sx, 92}, {sx + 5, 110}, {sx + 5, 276}, {sx - 5, 276}}), hgrad(sx - 5, sx + 5, QColor(250, 252, 255), QColor(140, 150, 180)));
        d.stroke(poly({{sx, 104}, {sx, 272}}), QColor(170, 180, 210), 1);
        d.fill(poly({{sx - 22, 276}, {sx + 22, 276}, {sx + 18, 284}, {sx - 18, 284}}), hgrad(sx - 22, sx + 22, pal::goldLight, pal::goldDark));
        jewel(qp, sx, 280, 3.5, pal::sapphire);
        d.fill(poly({{sx - 4, 284}, {sx + 4, 284}, {sx + 4, 316}, {sx - 4, 316}}), QColor(90, 50, 24));
        d.fill(ellipse(sx, 320, 6, 6), hgrad(sx - 6, sx + 6, pal::goldLight, pal::goldDark));
        d.fill(ellipse(sx + 1, 296, 12, 11), hgrad(sx - 12, sx + 12, l.skin, l.skinDark)); // hand on the grip
        break;
    }
    case 2: { // flame dancing over the raised palm
        const double fx = cx + waistW + 16, fy = 236;
        QRadialGradient fg(QPointF(fx, fy + 10), 46);
        fg.setColorAt(0, QColor(255, 255, 210));
        fg.setColorAt(0.35, QColor(255, 200, 40));
        fg.setColorAt(0.75, QColor(240, 80, 10));
        fg.setColorAt(1, QColor(180, 20, 10));
        QPainterPath fl;
        fl.moveTo(fx - 24, fy + 30);
        fl.cubicTo(fx - 34, fy, fx - 14, fy - 20, fx - 10, fy - 46);
        fl.cubicTo(fx - 2, fy - 24, fx + 4, fy - 30, fx + 6, fy - 60);
        fl.cubicTo(fx + 18, fy - 30, fx + 34, fy - 12, fx + 22, fy + 30);
        fl.closeSubpath();
        d.fill(fl, fg, QColor(150, 20, 0), 1.4);
        d.fill(ellipse(fx, fy + 34, 13, 10), hgrad(fx - 13, fx + 13, l.skin, l.skinDark));
        break;
    }
    case 3: { // staff and round shield
        const double sx = cx + waistW + 16;
        d.fill(poly({{sx - 4, 60}, {sx + 4, 60}, {sx + 5, 390}, {sx - 5, 390}}), hgrad(sx - 5, sx + 5, QColor(170, 120, 70), QColor(90, 56, 26)));
        d.fill(ellipse(sx, 50, 14, 18), QColor(0, 0, 0, 0), pal::goldDark, 4);
        jewel(qp, sx, 50, 10, QColor(50, 190, 80));
        d.fill(ellipse(sx, 296, 12, 11), hgrad(sx - 12, sx + 12, l.skin, l.skinDark));
        const double hx = cx - waistW - 14;
        QRadialGradient sg(QPointF(hx - 10, 290), 60);
        sg.setColorAt(0, shade(l.cape, 1.5));
        sg.setColorAt(1, l.capeDark);
        d.fill(ellipse(hx, 300, 40, 44), sg);
        d.fill(ellipse(hx, 300, 40, 44), QColor(0, 0, 0, 0), l.trim, 5);
        d.fill(ellipse(hx, 300, 12, 12), hgrad(hx - 12, hx + 12, pal::goldLight, pal::goldDark));
        break;
    }
    case 5: { // water orb held in both hands before the chest
        QRadialGradient og(QPointF(cx - 8, 250), 40);
        og.setColorAt(0, QColor(240, 255, 255));
        og.setColorAt(0.4, QColor(120, 200, 250));
        og.setColorAt(1, QColor(20, 70, 170));
        d.fill(ellipse(cx, 262, 30, 30), og, QColor(20, 50, 130), 1.5);
        d.stroke(lock(QPointF(cx - 20, 270), QPointF(cx + 18, 258), 1, 8), QColor(255, 255, 255, 160), 2);
        d.fill(ellipse(cx - 28, 282, 12, 10), hgrad(cx - 40, cx - 16, l.skin, l.skinDark));
        d.fill(ellipse(cx + 28, 282, 12, 10), hgrad(cx + 16, cx + 40, l.skin, l.skinDark));
        break;
    }
    default: break;
    }

    // ---- head
    QPainterPath face;
    face.moveTo(cx - faceW, headTop + 40);
    face.cubicTo(cx - faceW, headTop + 70, cx - faceW + 4, chin - 26, cx - 12, chin - 6);
    face.quadTo(cx, chin + 2, cx + 12, chin - 6);
    face.cubicTo(cx + faceW - 4, chin - 26, cx + faceW, headTop + 70, cx + faceW, headTop + 40);
    face.cubicTo(cx + faceW, headTop - 4, cx - faceW, headTop - 4, cx - faceW, headTop + 40);
    QRadialGradient fg(QPointF(cx - 10, headTop + 50), 80);
    fg.setColorAt(0, shade(l.skin, 1.05));
    fg.setColorAt(0.7, l.skin);
    fg.setColorAt(1, l.skinDark);
    d.fill(face, fg);
    // ears
    d.fill(ellipse(cx - faceW - 1, headTop + 66, 6, 10), l.skinDark);
    d.fill(ellipse(cx + faceW + 1, headTop + 66, 6, 10), l.skinDark);
    // shadow under the fringe
    qp.save();
    qp.setClipPath(face);
    d.fill(poly({{cx - faceW, headTop + 30}, {cx + faceW, headTop + 30}, {cx + faceW, headTop + 46}, {cx - faceW, headTop + 40}}), shade(l.skinDark, 0.95), QColor(0, 0, 0, 0));
    // cel shadow down the side away from the light
    {
        QPainterPath side;
        side.moveTo(cx + faceW * 0.55, headTop + 40);
        side.cubicTo(cx + faceW * 0.75, headTop + 80, cx + faceW * 0.5, chin - 20, cx + 4, chin + 4);
        side.lineTo(cx + faceW + 4, chin + 4);
        side.lineTo(cx + faceW + 4, headTop + 40);
        side.closeSubpath();
        QColor sh = l.skinDark;
        sh.setAlpha(150);
        d.fill(side, sh, QColor(0, 0, 0, 0));
    }
    qp.restore();
    const double eyeY = headTop + 66;
    drawEye(d, cx - 17, eyeY, true, l, s);
    drawEye(d, cx + 17, eyeY, false, l, s);
    // brows
    const double inner = god == 4 ? 2.0 : (god == 1 ? 0.0 : -3.0); // stern, level or gentle
    d.stroke(lock(QPointF(cx - 30, eyeY - 17), QPointF(cx - 9, eyeY - 19 + inner), 2.5, -2), l.hairDark, 2.4);
    d.stroke(lock(QPointF(cx + 30, eyeY - 17), QPointF(cx + 9, eyeY - 19 + inner), 2.5, 2), l.hairDark, 2.4);
    // nose and mouth
    d.stroke(poly({{cx + 1, eyeY + 14}, {cx - 2, eyeY + 20}}), shade(l.skinDark, 0.8), 1.4);
    QPainterPath mouth;
    const bool smile = god == 2 || god == 6;
    mouth.moveTo(cx - (smile ? 9 : 6), chin - 20);
    mouth.quadTo(cx, chin - (smile ? 13 : 18), cx + (smile ? 9 : 6), chin - 20);
    d.stroke(mouth, QColor(150, 60, 60), 1.8);
    if (smile)
        d.fill(poly({{cx - 7, chin - 19.5}, {cx + 7, chin - 19.5}, {cx, chin - 14.5}}), QColor(170, 40, 50), QColor(0, 0, 0, 0));
    if (s.female) {
        d.fill(ellipse(cx - 24, eyeY + 16, 8, 4), QColor(255, 120, 130, 90), QColor(0, 0, 0, 0));
        d.fill(ellipse(cx + 24, eyeY + 16, 8, 4), QColor(255, 120, 130, 90), QColor(0, 0, 0, 0));
    }

    // ---- hair over the head
    if (s.helm) {
        QPainterPath helm;
        helm.moveTo(cx - faceW - 8, headTop + 56);
        helm.cubicTo(cx - faceW - 10, headTop - 20, cx + faceW + 10, headTop - 20, cx + faceW + 8, headTop + 56);
        helm.lineTo(cx + faceW - 4, headTop + 44);
        helm.quadTo(cx, headTop + 30, cx - faceW + 4, headTop + 44);
        helm.closeSubpath();
        d.fill(helm, vgrad(headTop - 10, headTop + 56, QColor(170, 110, 220), QColor(60, 24, 96)));
        d.stroke(lock(QPointF(cx - faceW + 2, headTop + 42), QPointF(cx + faceW - 2, headTop + 42), 1, -12), l.trim, 4);
        d.fill(poly({{cx - 4, headTop - 6}, {cx + 16, headTop - 40}, {cx + 8, headTop - 14}, {cx + 20, headTop - 16}, {cx - 2, headTop + 20}, {cx + 2, headTop - 2}, {cx - 10, headTop - 2}}), QColor(255, 226, 40), QColor(120, 90, 0), 1.2);
        // cheek guards
        d.fill(poly({{cx - faceW - 8, headTop + 54}, {cx - faceW + 2, headTop + 50}, {cx - faceW + 4, headTop + 90}, {cx - faceW - 4, headTop + 96}}), hgrad(cx - 50, cx - 30, QColor(150, 100, 200), QColor(60, 24, 96)));
        d.fill(poly({{cx + faceW + 8, headTop + 54}, {cx + faceW - 2, headTop + 50}, {cx + faceW - 4, headTop + 90}, {cx + faceW + 4, headTop + 96}}), hgrad(cx + 30, cx + 50, QColor(150, 100, 200), QColor(60, 24, 96)));
    } else {
        QPainterPath cap;
        cap.moveTo(cx - faceW - 8, headTop + 60);
        cap.cubicTo(cx - faceW - 16, headTop - 44, cx + faceW + 16, headTop - 44, cx + faceW + 8, headTop + 60);
        cap.lineTo(cx + faceW - 2, headTop + 36);
        cap.quadTo(cx, headTop + 24, cx - faceW + 2, headTop + 36);
        cap.closeSubpath();
        QLinearGradient hg = vgrad(headTop - 14, headTop + 60, shade(l.hair, 1.15), l.hairDark);
        d.fill(cap, hg);
        // fringe locks
        const int n = s.spiky ? 7 : 6;
        for (int i = 0; i < n; ++i) {
            const double t = (i + 0.5) / n;
            const double rx = cx - faceW + t * 2 * faceW;
            const double tipY = headTop + (s.spiky ? 44 : 50) + ((i % 2) ? 6 : 0);
            d.fill(lock(QPointF(rx, headTop + 4), QPointF(rx + (t - 0.5) * 14, tipY), 20, (t - 0.5) * 10), vgrad(headTop, tipY, shade(l.hair, 1.1), l.hairDark), shade(l.hairDark, 0.6), 1.2);
        }
        // side locks framing the face
        const double sideLen = s.longHair ? 200 : (s.female ? 130 : 104);
        d.fill(lock(QPointF(cx - faceW - 2, headTop + 30), QPointF(cx - faceW + 2, headTop + sideLen), 16, -8), hgrad(cx - 50, cx - 20, l.hair, l.hairDark), shade(l.hairDark, 0.6), 1.2);
        d.fill(lock(QPointF(cx + faceW + 2, headTop + 30), QPointF(cx + faceW - 2, headTop + sideLen), 16, 8), hgrad(cx + 20, cx + 50, l.hair, l.hairDark), shade(l.hairDark, 0.6), 1.2);
        if (s.spiky) {
            // a few spikes off the crown
            for (int i = 0; i < 4; ++i) {
                const double a = -2.6 + i * 0.55;
                const QPointF root(cx + std::cos(a) * faceW * 0.7, headTop + 20 + std::sin(a) * 20);
                const QPointF tip(cx + std::cos(a) * (faceW + 26), headTop + 22 + std::sin(a) * 46);
                d.fill(lock(root, tip, 18, 4), vgrad(headTop - 20, headTop + 30, shade(l.hair, 1.2), l.hair), shade(l.hairDark, 0.6), 1.2);
            }
        }
        // strands and a shadowed side on the crown
        qp.save();
        qp.setClipPath(cap);
        QColor hs = l.hairDark;
        hs.setAlpha(120);
        d.fill(ellipse(cx + faceW, headTop + 30, faceW * 0.7, 50), hs, QColor(0, 0, 0, 0));
        for (int i = -3; i <= 3; ++i)
            d.stroke(lock(QPointF(cx + i * 4, headTop - 8), QPointF(cx + i * 13, headTop + 40), 1, i * 3), shade(l.hairDark, 0.85), 1.1);
        qp.restore();
        // angel ring highlight
        QPainterPath ring;
        ring.moveTo(cx - faceW + 2, headTop + 12);
        ring.quadTo(cx, headTop + 2, cx + faceW - 2, headTop + 12);
        d.stroke(ring, QColor(255, 255, 255, 140), 4);
        if (god == 3) // circlet with a green stone
            d.stroke(lock(QPointF(cx - faceW - 4, headTop + 28), QPointF(cx + faceW + 4, headTop + 28), 1, -14), l.trim, 3), jewel(qp, cx, headTop + 22, 5, QColor(50, 190, 80));
        if (god == 5) // pearl hair ornament
            jewel(qp, cx + faceW - 4, headTop + 16, 6, QColor(220, 240, 255));
        if (god == 2) // gold hair band
            d.fill(ellipse(cx + 36, headTop + 8, 8, 8), hgrad(cx + 28, cx + 44, pal::goldLight, pal::goldDark));
    }
    qp.end();
    hardenAlpha(img, 128);
    outline(img, pal::ink);
    return img;
}

void makePortraits(const QDir& out)
{
    for (int g = 1; g <= 6; ++g) {
        const QImage fig = paintGod(g);
        saveBmp24(maskedSheet(fig), out.filePath(QStringLiteral("visual/%1dis.bmp").arg(QLatin1String(godLook(g).name))));
    }
}

} // namespace
} // namespace tvr::art

TVR_ART_MODULE(field_portraits, &tvr::art::makePortraits)
