// Portraits of the six gods for the side panel (visual/<name>dis.bmp, 360x390):
// the picture on white in the left half, its mask (black figure) in the right half.
//
// Each god is painted bust to knee at 180x390 with antialiased paths on a transparent
// ground, in the cel-shaded look of our character art: a dark ink line round every
// form, a hard shadow on the side away from the light (the light comes from the top
// left), gradient metal with a bright band, locks of hair as tapered curves with a
// shine near the root. The panel draws the sheet by erasing with the mask and then
// XOR-ing the picture, so only fully masked pixels show: the soft edge of the drawing
// is cut at half cover and its pixels are blended toward the ink, never toward the
// white ground, so no pale fringe shows against the dark panel.
// Looks follow characters.md and the colours of godLook(), like the map sprites.
#include "art.h"

#include <QPainterPath>
#include <QPainterPathStroker>
#include <QTransform>

#include <array>
#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace tvr::art {
namespace {

// Half of the 180 pixel canvas that paintGod() makes. Figure coordinates are written as offsets
// from this line, and mirrored() reflects about it, so x = 50 maps to 2 * 90 - 50 = 130. Changing
// it without changing the canvas width would push one side of every figure toward the picture's
// edge.
constexpr double kCx = 90;   // the figure's middle line
constexpr double kPi = 3.14159265358979323846;
// Besides drawing the outlines, this is the colour sheetFrom() blends half-covered pixels toward,
// so a changed ink colour also changes the edge of the finished sheet.
const QColor kInk(36, 20, 30);
// Stands for "no colour given": form() tests the alpha of its shadow and light colours, and fist()
// that of its glove, and a fully transparent colour makes them skip that part or fall back to
// skin.
const QColor kNone(0, 0, 0, 0);

using Stops = std::initializer_list<std::pair<double, QColor>>;

// Stops run from 0 at a to 1 at b, and the points are canvas coordinates, not fractions of the
// shape being filled. Two points with the same y therefore give a purely horizontal ramp, which is
// why callers write {cx - 40, 0} and {cx + 40, 0}. Beyond either end the last colour simply
// continues.
QLinearGradient lin(QPointF a, QPointF b, Stops stops)
{
    QLinearGradient g(a, b);
    for (const auto& [t, c] : stops)
        g.setColorAt(t, c);
    return g;
}

// Stop 0 sits at the focal point and stop 1 on the circle of radius r round the centre. Moving the
// focal point up and left of the centre shifts the highlight toward the light without moving the
// outer rim of the gradient.
QRadialGradient rad(QPointF centre, double r, Stops stops, QPointF focal)
{
    QRadialGradient g(centre, r, focal);
    for (const auto& [t, c] : stops)
        g.setColorAt(t, c);
    return g;
}
QRadialGradient rad(QPointF centre, double r, Stops stops) { return rad(centre, r, stops, centre); }

// The colour comes in by value, so the caller's own colour keeps its alpha. The range is 0 to 255;
// most shadows here use 150 to 220 so that the gradient beneath still shows through.
QColor withAlpha(QColor c, int a)
{
    c.setAlpha(a);
    return c;
}

// Polished metal across a form from a to b: dark rim, body, a bright band, body, dark rim.
QLinearGradient metal(QPointF a, QPointF b, const QColor& base, double band = 0.38)
{
    // The default band of 0.38 puts the stops at 0, 0.18, 0.38, 0.48, 0.75 and 1. Keep the band
    // above 0.2 and below 0.65: lower, and band - 0.2 falls off the start of the gradient; higher,
    // and band + 0.1 passes the fixed stop at 0.75, so the body and the far shade change places.
    return lin(a, b, {{0, shade(base, 0.5)}, {band - 0.2, base}, {band, shade(base, 1.75)}, {band + 0.1, shade(base, 1.1)},
                      {0.75, shade(base, 0.8)}, {1, shade(base, 0.45)}});
}

// Point on a cubic curve at t from 0 to 1. The four weights add up to 1; at t = 0.5 they are 1/8,
// 3/8, 3/8 and 1/8, so a bend given to both control points moves the middle of the curve by three
// quarters of that bend.
QPointF bez(QPointF a, QPointF b, QPointF c, QPointF d, double t)
{
    const double u = 1 - t;
    return a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
}

// Direction of travel on the same curve, not normalised. It is the zero vector at an end whose
// control point coincides with the end point, a case taper() has to catch before dividing by the
// length.
QPointF dbez(QPointF a, QPointF b, QPointF c, QPointF d, double t)
{
    const double u = 1 - t;
    return (b - a) * (3 * u * u) + (c - b) * (6 * u * t) + (d - c) * (3 * t * t);
}

// A closed band between two edges traced side by side: along `one`, then back along `other`.
QPainterPath bandBetween(const std::vector<QPointF>& one, const std::vector<QPointF>& other)
{
    // Both edges must be listed in the same direction and the first must not be empty. The second
    // is walked backwards so that the outline goes round the band; walked forwards, the two edges
    // would cross and the fill would twist.
    QPainterPath path;
    path.moveTo(one.front());
    for (size_t i = 1; i < one.size(); ++i)
        path.lineTo(one[i]);
    // Testing and then decrementing lets the unsigned index reach 0 and stop there. A plain i >= 0
    // test would hold for every size_t value and run past the start of the list.
    for (size_t i = other.size(); i-- > 0;)
        path.lineTo(other[i]);
    path.closeSubpath();
    return path;
}

// A band along a cubic curve, w0 wide at the start and w1 at the end, swelling by `bulge` midway.
QPainterPath taper(QPointF a, QPointF c1, QPointF c2, QPointF b, double w0, double w1, double bulge = 0, int n = 40)
{
    // The curve is sampled at n + 1 points, and each sample is pushed out to both sides along the
    // normal, so the band is a polygon with straight steps. The default of 40 steps looks smooth
    // at this size; cuff() gets by with 4 because its band is straight.
    std::vector<QPointF> left, right;
    for (int i = 0; i <= n; ++i) {
        const double t = double(i) / n;
        const QPointF p = bez(a, c1, c2, b, t);
        QPointF d = dbez(a, c1, c2, b, t);
        double len = std::hypot(d.x(), d.y());
        // Where the derivative vanishes the normal would be a division by zero, so the straight
        // line from a to b supplies the direction instead. The end points must therefore differ.
        if (len < 1e-6) {
            d = b - a;
            len = std::hypot(d.x(), d.y());
        }
        const QPointF nrm(-d.y() / len, d.x() / len);
        // Half the width at t. The halo of the sword in paintElore() has w0 = 6, w1 = 26 and bulge
        // = 8: at t = 0.5 that is (6 + 10 + 8) / 2 = 12 to either side, 24 in all. The sine is
        // zero at both ends, so the swelling leaves w0 and w1 untouched.
        const double w = (w0 + (w1 - w0) * t + bulge * std::sin(kPi * t)) / 2;
        left.push_back(p + nrm * w);
        right.push_back(p - nrm * w);
    }
    return bandBetween(left, right);
}

// Unit vector at a right angle to the line from a to b. With y running down the picture, a line
// going straight down has the normal (-1, 0), so a positive bend pushes a hanging lock to the
// picture's left and a negative one to the right. The lower limit on the length turns equal points
// into a zero vector instead of a division by zero.
QPointF normalOf(QPointF a, QPointF b)
{
    const QPointF d = b - a;
    const double len = std::max(1e-6, std::hypot(d.x(), d.y()));
    return QPointF(-d.y() / len, d.x() / len);
}

// A pointed lock (of hair, flame, cloth) from a to b, w wide at the root, bent sideways by `bend`.
QPainterPath lock(QPointF a, QPointF b, double w, double bend, double w1 = 0)
{
    // The control points lie a third and two thirds of the way along, both shifted sideways by the
    // bend, so the middle moves by 0.75 * bend. With w = 16 and w1 = 0 the lock is 8 + 4.8 = 12.8
    // wide halfway, which keeps it full before it runs to its point. A w1 above 0 gives a blunt
    // end, as on the sash ends in paintNal().
    const QPointF d = b - a, n = normalOf(a, b);
    return taper(a, a + d / 3 + n * bend, a + d * 2 / 3 + n * bend, b, w, w1, w * 0.3);
}

// A rounded limb from a to b (widths wa and wb), bent by `bend`.
QPainterPath limb(QPointF a, QPointF b, double wa, double wb, double bend = 0)
{
    // The band gets a circle at either end, as wide as the band is there, and is merged with them
    // into one outline, so the ink line does not run across the joints. Two limbs that share a
    // point and a width there, such as an upper arm and a forearm at the elbow, overlap in the
    // same circle and read as one arm.
    const QPointF d = b - a, n = normalOf(a, b);
    QPainterPath p = taper(a, a + d / 3 + n * bend, a + d * 2 / 3 + n * bend, b, wa, wb, (wa + wb) * 0.06);
    QPainterPath caps;
    caps.addEllipse(a, wa / 2, wa / 2);
    caps.addEllipse(b, wb / 2, wb / 2);
    return p.united(caps);
}

// A smooth curve through the points (Catmull-Rom), closed or open.
QPainterPath smooth(const std::vector<QPointF>& pts, bool closed = true)
{
    QPainterPath path;
    // Fewer than two points make no curve; the empty path that comes back paints nothing.
    const int n = int(pts.size());
    if (n < 2)
        return path;
    // Neighbours past the ends: a closed curve wraps round, so with n = 5 index -1 becomes ((-1 %
    // 5) + 5) % 5 = 4, while an open one repeats its end point. The extra + n is needed because %
    // keeps the sign of a negative number in C++.
    auto at = [&](int i) { return closed ? pts[size_t(((i % n) + n) % n)] : pts[size_t(std::clamp(i, 0, n - 1))]; };
    path.moveTo(pts[0]);
    const int segs = closed ? n : n - 1;
    for (int i = 0; i < segs; ++i) {
        const QPointF p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        // The tangent at a point is parallel to the line between its two neighbours. A sixth of
        // that distance as the control offset makes adjoining pieces meet without a corner, and
        // the curve passes through every point given. It may swing a little outside the points
        // where they turn sharply.
        path.cubicTo(p1 + (p2 - p0) / 6, p2 - (p3 - p1) / 6, p2);
    }
    if (closed)
        path.closeSubpath();
    return path;
}

QPointF mirrored(QPointF p) { return QPointF(2 * kCx - p.x(), p.y()); }

// A closed smooth shape symmetric about the middle line, from its left half given top to bottom.
QPainterPath sym(const std::vector<QPointF>& half)
{
    // The mirrored half is added from the bottom up, so the loop runs down the left side and back
    // up the right. Five points give ten. The first and last points should lie off the middle
    // line, since a point on it would be its own mirror image and appear twice in a row.
    std::vector<QPointF> all = half;
    for (size_t i = half.size(); i-- > 0;)
        all.push_back(mirrored(half[i]));
    return smooth(all);
}

// The band of `shape` within `w` pixels of its edge (a trim, a rim).
QPainterPath rim(const QPainterPath& shape, double w)
{
    // A stroke straddles the edge it follows, so it is made twice as wide and the outer half is
    // cut away by the intersection. For w = 3.5 the stroke is 7 wide and 3.5 of it stays inside. A
    // form narrower than 2 * w is covered by its rim completely.
    QPainterPathStroker st;
    st.setWidth(w * 2);
    st.setJoinStyle(Qt::RoundJoin);
    return st.createStroke(shape).intersected(shape);
}

// A four-pointed glint.
QPainterPath sparkle(QPointF c, double r)
{
    // Four quadratic curves join the tips, each with the centre as its control point, which pulls
    // the sides inward and leaves thin rays.
    QPainterPath p;
    p.moveTo(c.x(), c.y() - r);
    p.quadTo(c, QPointF(c.x() + r, c.y()));
    p.quadTo(c, QPointF(c.x(), c.y() + r));
    p.quadTo(c, QPointF(c.x() - r, c.y()));
    p.quadTo(c, QPointF(c.x(), c.y() - r));
    p.closeSubpath();
    return p;
}

// Thin layer over a painter it does not own; the painter must outlive it. The drawing helpers set
// pen and brush themselves, so none depends on the one before. The transform is the state that
// does carry over: after tilt() whatever follows is turned, until the caller restores the painter.
struct Canvas {
    QPainter& p;

    void fill(const QPainterPath& s, const QBrush& b, double w = 1.5, const QColor& line = kInk)
    {
        // Width 0 has to become "no pen" explicitly, because a QPen of width 0 is a cosmetic pen
        // and still draws a line one pixel wide.
        p.setPen(w > 0 ? QPen(line, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : QPen(Qt::NoPen));
        p.setBrush(b);
        p.drawPath(s);
    }
    void paint(const QPainterPath& s, const QBrush& b) { fill(s, b, 0); }
    // Tilts what follows (the head) by `deg` about the base of the neck.
    void tilt(double deg)
    {
        // Moves the pivot (90, 120) to the origin, turns, and moves it back; the calls stand in
        // the reverse of the order in which they act on a point. Positive degrees turn clockwise
        // on the picture. Gradients and shadow offsets are turned too. Tilts add up, so callers
        // wrap this in save() and restore().
        p.translate(kCx, 120);
        p.rotate(deg);
        p.translate(-kCx, -120);
    }
    void line(const QPainterPath& s, const QColor& c, double w)
    {
        // The brush is switched off because open strokes come through here too, and a brush left
        // over from the previous fill would close and fill them.
        p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(s);
    }
    // Paints inside `s` only (geometric clip, so the edges stay antialiased).
    void within(const QPainterPath& s, const QPainterPath& what, const QBrush& b) { paint(what.intersected(s), b); }
    // A cel-shaded form: base brush, a hard shadow on the far side (what the form loses when
    // shifted by `off` toward the light), an optional light rim, then the ink line.
    void form(const QPainterPath& s, const QBrush& base, const QColor& shadow, QPointF off = {-6, -4},
              const QColor& light = kNone, double w = 1.5)
    {
        // Order matters: the shadow lies on the base and the ink goes on last, so neither fill
        // covers the inner half of the line.
        paint(s, base);
        // With the usual offset (-6, -4) the copy moves up and left, and what it no longer covers
        // is a strip down the right side and along the bottom. A larger offset makes a broader
        // shadow and so a rounder look. Mirrored parts often pass s * 5 for x, which puts the
        // shadow on the inner side of both.
        if (shadow.alpha())
            paint(s.subtracted(s.translated(off)), shadow);
        if (light.alpha())
            paint(s.subtracted(s.translated(2.5, 2.5)), light);
        // Callers that still have a rim to paint pass 0 here and ink the outline themselves
        // afterwards, as trimmed() does.
        if (w > 0)
            line(s, kInk, w);
    }
    // A trimmed form: a cel-shaded body with a metal band `tw` wide round its edge.
    void trimmed(const QPainterPath& s, const QBrush& base, const QColor& shadow, const QColor& trim, double tw,
                 QPointF off = {-6, -4})
    {
        // The ink is held back until the band is on, since the band reaches right to the edge and
        // would cover half of the line.
        form(s, base, shadow, off, kNone, 0);
        const QPainterPath band = rim(s, tw);
        const QRectF r = s.boundingRect();
        paint(band, metal(r.topLeft(), r.bottomRight(), trim, 0.3));
        line(rim(s, tw).subtracted(rim(s, tw * 0.4)), withAlpha(shade(trim, 0.4), 150), 0.6);
        line(s, kInk, 1.5);
    }
};

// ---------------------------------------------------------------- faces

struct EyeLook {
    // The painters fill this by position, for example EyeLook{10, 11, 1.0, 0.1, false, l.eyes}, so
    // the order of the fields must stay as it is or those lists must change with it.
    double w = 9.5, h = 11;  // half width, height
    double tilt = 1.5;       // outer corner raised
    double lid = 0;          // upper lid lowered (calm, sleepy), 0..0.4
    // Thickens the outer end of the upper lid line and adds two flicks at the outer corner; see
    // eye().
    bool lashes = false;
    QColor iris;
};

// Builds the opening of the eye from corner to corner, then cuts iris, pupil and glints to it, so
// the lids hide whatever reaches beyond. The shape is mirrored through s, but the glints are
// placed by fixed left and right, which keeps the light on the same side in both eyes.
void eye(Canvas& c, double ex, double ey, double s, const EyeLook& e, const GodLook& l)
{
    // s: -1 for the eye on the picture's left, +1 on the right (the outward direction)
    const double ox = ex + s * e.w, ix = ex - s * e.w;
    // Smaller y is higher, so subtracting the tilt raises the outer corner, while the inner corner
    // sits one pixel below the middle.
    const double oy = ey - e.tilt, iy = ey + 1;
    // Height of the control points of the upper lid, not of the lid itself, which reaches about
    // three quarters of the way there. With h = 11 and lid = 0.1 it is ey - 6.82 + 1.1 = ey -
    // 5.72; a larger lid value brings it down and narrows the eye.
    const double top = ey - e.h * 0.62 + e.lid * e.h;
    const QPointF a(ix, iy), c1(ix + s * e.w * 0.35, top), c2(ox - s * e.w * 0.3, top - 0.5), b(ox, oy);
    QPainterPath white;
    white.moveTo(a);
    white.cubicTo(c1, c2, b);
    white.cubicTo(ox - s * e.w * 0.25, ey + e.h * 0.52, ix + s * e.w * 0.35, ey + e.h * 0.5, ix, iy);
    white.closeSubpath();
    c.paint(white, QColor(250, 250, 255));
    // The iris is made taller than the opening on purpose. For h = 11 it reaches 6.6 up and down
    // from its centre, more than the lids leave free, so both cut into it and the gaze does not
    // look startled.
    const double irx = e.w * 0.56, iry = e.h * 0.6;
    // Both irises sit 0.8 toward the nose, so the two eyes look at one point in front of the
    // picture.
    const QPointF ic(ex - s * 0.8, ey + e.h * 0.06);
    const QPainterPath irisE = ellipsePath(ic, irx, iry);
    // Dark under the upper lid and brightest at the bottom, where the light coming in from above
    // would leave the iris.
    c.within(white, irisE, lin({0, ic.y() - iry}, {0, ic.y() + iry},
                               {{0, shade(e.iris, 0.3)}, {0.3, shade(e.iris, 0.75)}, {0.65, e.iris}, {1, shade(e.iris, 1.65)}}));
    c.within(white, ellipsePath(ic + QPointF(0, -iry * 0.08), irx * 0.42, iry * 0.5), shade(e.iris, 0.15));
    c.within(white, irisE.subtracted(ellipsePath(ic, irx - 1, iry - 1)), shade(e.iris, 0.3));
    // shadow of the lid across the top of the eye
    c.paint(white.subtracted(white.translated(0, 3.2)), withAlpha(shade(l.skinDark, 0.6), 150));
    // glints: a big one up toward the light, a small one low on the other side
    c.within(white, ellipsePath(QPointF(ic.x() - irx * 0.38, ic.y() - iry * 0.3), irx * 0.42, iry * 0.3), QColor(255, 255, 255));
    // Both glints come after the lid shadow; painted before it they would be dimmed along with the
    // rest.
    c.within(white, ellipsePath(QPointF(ic.x() + irx * 0.4, ic.y() + iry * 0.48), irx * 0.17, iry * 0.13), QColor(255, 255, 255, 230));
    // upper lash line, heavier toward the outer corner
    const QColor lashC = mix(kInk, l.hairDark, 0.25);
    // Uses the same four points as the upper edge of the white, so the lash line follows the lid
    // for any width, tilt or lid setting.
    c.paint(taper(a, c1, c2, b, 1.3, e.lashes ? 3.8 : 3.2, 0.8), lashC);
    if (e.lashes) {
        c.paint(lock(QPointF(ox - s * 1.5, oy - 0.5), QPointF(ox + s * 4.5, oy - 3.5), 2.4, -s * 0.6), lashC);
        c.paint(lock(QPointF(ox - s * 3.5, oy - 1.8), QPointF(ox + s * 1.8, oy - 6), 2.0, -s * 0.8), lashC);
    }
    // lower lash and lid crease
    QPainterPath low;
    // The lower line stops short of both corners, which keeps the eye open and light below.
    low.moveTo(ox - s * e.w * 0.2, ey + e.h * 0.32);
    low.quadTo(ex - s * e.w * 0.1, ey + e.h * 0.6, ix + s * e.w * 0.5, ey + e.h * 0.48);
    c.line(low, withAlpha(shade(l.skinDark, 0.55), 200), 1.1);
    QPainterPath crease;
    crease.moveTo(ix + s * e.w * 0.4, top - 2.5);
    crease.quadTo(ex + s * e.w * 0.3, top - 4, ox - s * 0.5, oy - 3.5);
    c.line(crease, withAlpha(shade(l.skinDark, 0.6), 150), 0.9);
}

// face() draws Calm, Firm and Smile as a stroke, while Grin and Smirk share one open mouth with
// teeth and differ in its width and slant.
enum class Mouth { Calm, Smile, Grin, Firm, Smirk };

// Measurements of a face in canvas pixels. The painters start from these defaults and set what
// differs. eyeY and chin are anchors: brows, nose and blush hang on the first and the mouth on the
// second, so moving one carries its features along.
struct FaceLook {
    double w = 28;       // half width at the cheeks
    double chin = 111;   // y of the chin
    // Sets how far out the corners of the jaw lie, as w * (0.35 + 0.35 * jaw) from the middle.
    // With w = 28 and jaw = 0.5 that is 14.7 pixels; the broad face in paintIguna(), with w = 30
    // and jaw = 0.9, gets about 20.
    double jaw = 0.5;    // how square the jaw is
    double eyeY = 81, eyeDx = 13.5;
    EyeLook eye;
    double browTilt = 0; // + frowns (inner ends down), - worries
    double browW = 2.6;
    Mouth mouth = Mouth::Calm;
    bool blush = false;
};

// Closed outline from the left temple at y = 60 round the chin and back over the skull. The last
// curve peaks at 0.25 * 60 + 0.75 * 26 = 34.5, and hair or helm later covers that part. face()
// also uses the path to clip the shadows and, shifted, to shade the neck.
QPainterPath facePath(const FaceLook& f)
{
    const double cx = kCx, w = f.w;
    QPainterPath p;
    p.moveTo(cx - w, 60);
    p.cubicTo(cx - w, 80, cx - w + 2, 93, cx - w * (0.35 + f.jaw * 0.35), f.chin - 9);
    p.cubicTo(cx - w * 0.3, f.chin - 3, cx - 5, f.chin, cx, f.chin);
    p.cubicTo(cx + 5, f.chin, cx + w * 0.3, f.chin - 3, cx + w * (0.35 + f.jaw * 0.35), f.chin - 9);
    p.cubicTo(cx + w - 2, 93, cx + w, 80, cx + w, 60);
    p.cubicTo(cx + w, 26, cx - w, 26, cx - w, 60);
    p.closeSubpath();
    return p;
}

// Neck, ears and face with its features. `fringe` is the front hair, whose shadow falls on the brow.
void face(Canvas& c, const GodLook& l, const FaceLook& f, const QPainterPath& fringe, bool ears = true)
{
    // Works from back to front: neck, ears, face, shadows, then the features. The caller must
    // already have drawn what lies behind the head and must draw the front hair or helm
    // afterwards, since nothing of it is painted here except its shadow.
    const double cx = kCx;
    const QPainterPath fp = facePath(f);
    // neck, shaded under the jaw
    QPainterPath neck = polygonPath({{cx - 10, 92}, {cx + 10, 92}, {cx + 11, 124}, {cx + 15, 130}, {cx - 15, 130}, {cx - 11, 124}});
    c.paint(neck, lin({cx - 12, 0}, {cx + 12, 0}, {{0, l.skin}, {1, l.skinDark}}));
    // The face outline moved down by 9 and cut to the neck is the shadow the jaw throws, so it
    // follows the width and chin of this face.
    c.within(neck, fp.translated(1, 9), withAlpha(shade(l.skinDark, 0.8), 230));
    // The sides alone are inked. The neck's top lies under the face and its lower end under the
    // collar or armour, and a line across either would show as a seam.
    c.line(polygonPath({{cx - 10, 100}, {cx - 11, 124}}), kInk, 1.3);
    c.line(polygonPath({{cx + 10, 100}, {cx + 11, 124}}), kInk, 1.3);
    // paintIguna() turns the ears off, because cheek guards sit in their place.
    if (ears) {
        for (double s : {-1.0, 1.0}) {
            QPainterPath ear;
            ear.moveTo(cx + s * (f.w - 2), 74);
            ear.cubicTo(cx + s * (f.w + 7), 68, cx + s * (f.w + 7), 86, cx + s * (f.w - 1), 93);
            ear.closeSubpath();
            c.form(ear, l.skin, withAlpha(l.skinDark, 220), {s * 2.0, -2.0});
            QPainterPath in;
            in.moveTo(cx + s * (f.w + 1), 75);
            in.quadTo(cx + s * (f.w + 4.5), 80, cx + s * (f.w + 1), 88);
            c.line(in, withAlpha(shade(l.skinDark, 0.7), 200), 1);
        }
    }
    // Covers the inner edges of the ears and the top of the neck. The centre of the gradient lies
    // 8 pixels left of the middle line, on the lit side.
    c.paint(fp, rad({cx - 8, 74}, 44, {{0, shade(l.skin, 1.06)}, {0.65, l.skin}, {1, mix(l.skin, l.skinDark, 0.5)}}));
    // the far cheek in shadow, and the shadow of the fringe on the brow
    QPainterPath cheek;
    // Reaches well past the face on the right and below; the clip to fp trims it, so the inner
    // curve is the edge that shows.
    cheek.moveTo(cx + f.w * 0.55, 40);
    cheek.cubicTo(cx + f.w * 0.85, 76, cx + f.w * 0.62, 98, cx + 2, f.chin + 2);
    cheek.lineTo(cx + f.w + 4, f.chin + 2);
    cheek.lineTo(cx + f.w + 4, 40);
    cheek.closeSubpath();
    c.within(fp, cheek, withAlpha(l.skinDark, 150));
    // The shadow is the hair's own outline moved right by 2.5 and down by 5. The caller then
    // paints the hair over it unmoved, and the narrow strip that stays visible makes the locks
    // stand off the brow.
    c.within(fp, fringe.translated(2.5, 5), withAlpha(shade(l.skinDark, 0.92), 210));
    c.line(fp, kInk, 1.5);

    const EyeLook e{f.eye};
    eye(c, cx - f.eyeDx, f.eyeY, -1, e, l);
    eye(c, cx + f.eyeDx, f.eyeY, 1, e, l);
    // brows
    const QColor browC = mix(l.hairDark, kInk, 0.3);
    for (double s : {-1.0, 1.0}) {
        // With eyeY = 81 and browTilt = 1.5 the inner end lies at 81 - 12 + 1.5 = 70.5 and the
        // outer at 81 - 14 - 0.45 = 66.55, a slight frown. A negative tilt lifts the inner ends
        // and drops the outer ones a little, which looks open or worried.
        const QPointF in(cx + s * 5.5, f.eyeY - 12 + f.browTilt), out(cx + s * (f.eyeDx + 11), f.eyeY - 14 - f.browTilt * 0.3);
        c.paint(lock(in, out, f.browW, s * 1.6, 0.6), browC);
    }
    // nose: a shadow stroke on the far side and a glint on the tip
    QPainterPath nose;
    nose.moveTo(cx + 2.5, f.eyeY + 8);
    nose.quadTo(cx + 3.5, f.eyeY + 12, cx + 1, f.eyeY + 14);
    c.line(nose, withAlpha(shade(l.skinDark, 0.7), 220), 1.2);
    c.paint(ellipsePath({cx - 0.5, f.eyeY + 13}, 1.2, 0.9), withAlpha(QColor(255, 255, 255), 170));
    // mouth
    const double my = f.chin - 10;
    const QColor lip = mix(shade(l.skinDark, 0.6), QColor(160, 40, 50), 0.4);
    switch (f.mouth) {
    case Mouth::Calm: {
        QPainterPath m;
        m.moveTo(cx - 5, my);
        m.quadTo(cx, my + 1, cx + 5, my - 0.5);
        c.line(m, lip, 1.3);
        break;
    }
    case Mouth::Firm: {
        QPainterPath m;
        m.moveTo(cx - 6, my + 0.5);
        m.quadTo(cx, my - 1, cx + 6, my + 0.5);
        c.line(m, shade(lip, 0.8), 1.6);
        c.line(polygonPath({{cx - 3, my + 4}, {cx + 3, my + 4}}), withAlpha(l.skinDark, 200), 1);
        break;
    }
    case Mouth::Smile: {
        QPainterPath m;
        m.moveTo(cx - 6, my - 1.5);
        m.quadTo(cx, my + 3, cx + 6, my - 1.5);
        c.line(m, lip, 1.4);
        break;
    }
    case Mouth::Grin:
    case Mouth::Smirk: {
        // A smirk lowers the left corner by sk and raises the right by as much. With my = 101 the
        // corners are at 100.5 and 96, while a grin has them at 98.5 and 98.
        const double lw = f.mouth == Mouth::Grin ? 9 : 8, sk = f.mouth == Mouth::Smirk ? 2.0 : 0.0;
        QPainterPath m;
        m.moveTo(cx - lw, my - 2.5 + sk);
        m.quadTo(cx, my - 0.5, cx + lw, my - 3 - sk);
        m.cubicTo(cx + lw * 0.6, my + 7, cx - lw * 0.6, my + 7, cx - lw, my - 2.5 + sk);
        m.closeSubpath();
        c.paint(m, QColor(120, 24, 34));
        // Tongue first, teeth after it, both cut to the mouth; the outline comes last because the
        // teeth reach its upper edge.
        c.within(m, ellipsePath({cx, my + 7}, lw * 0.6, 4.5), QColor(230, 90, 96));
        c.within(m, polygonPath({{cx - lw, my - 6}, {cx + lw, my - 7}, {cx + lw, my - 0.2}, {cx - lw, my + 0.8}}), QColor(255, 255, 252));
        c.line(m, kInk, 1.2);
        break;
    }
    }
    if (f.blush) {
        for (double s : {-1.0, 1.0}) {
            c.paint(ellipsePath({cx + s * (f.eyeDx + 3), f.eyeY + 12}, 7, 3.5), QColor(255, 110, 120, 80));
            for (int i = 0; i < 3; ++i) {
                // Three slanted strokes, 3.2 pixels apart, centred on the blush.
                const double x = cx + s * (f.eyeDx + 3) + (i - 1) * 3.2;
                c.line(polygonPath({{x + 1.2, f.eyeY + 10.5}, {x - 1.2, f.eyeY + 13.5}}), QColor(220, 80, 90, 170), 0.9);
            }
        }
    }
}

// ---------------------------------------------------------------- hair

// A lock of hair: gradient from the root to the tip, ink line, a dark strand and a shine near the root.
void hairLock(Canvas& c, QPointF a, QPointF b, double w, double bend, const GodLook& l, double w1 = 0, bool shine = true)
{
    // The one routine for a visible lock. The outline comes from lock(), the same as in
    // Fringe::shape(), so a lock and its shadow agree when given the same numbers.
    const QPainterPath s = lock(a, b, w, bend, w1);
    c.paint(s, lin(a, b, {{0, shade(l.hair, 1.08)}, {0.5, l.hair}, {1, mix(l.hair, l.hairDark, 0.75)}}));
    // shadow down the side away from the light
    const QPointF n = normalOf(a, b);
    // The normal is flipped where needed so that it points to the right whichever way the lock
    // runs. Without that, a lock drawn upward would get its shadow on the lit side. For w = 16 the
    // shift is 5.6 pixels.
    const QPointF off = (n.x() > 0 ? n : -n) * (w * 0.35);
    c.paint(s.subtracted(s.translated(-off)), withAlpha(l.hairDark, 170));
    // The shine covers the stretch from 12 to 42 per cent of the length and is moved a little away
    // from the shaded side. It is cut to the lock because a strong bend could otherwise carry it
    // over the edge.
    if (shine)
        c.within(s, lock(a + (b - a) * 0.12 - off * 0.3, a + (b - a) * 0.42 - off * 0.3, w * 0.3, bend * 0.3),
                 withAlpha(shade(l.hair, 1.6), 210));
    c.line(s, kInk, 1.2);
}

// The front locks of hair, all `w` wide, each {root x from the middle line, root y, tip x from
// the middle line, tip y, bend}.
struct Fringe {
    // One width for the whole fringe. Hair whose front locks differ in width, as in paintGaea(),
    // is drawn lock by lock instead.
    double w;
    std::vector<std::array<double, 5>> locks;

    // Their outline, whose shadow falls on the brow (see face()).
    QPainterPath shape() const
    {
        // Takes the same list as paint(), so an edited lock moves its shadow as well. Call it for
        // face() first and paint() after the face.
        QPainterPath fringe;
        for (const auto& v : locks)
            fringe.addPath(lock({kCx + v[0], v[1]}, {kCx + v[2], v[3]}, w, v[4]));
        return fringe;
    }
    // The locks themselves, painted over the face and the cap.
    void paint(Canvas& c, const GodLook& l) const
    {
        // Drawn in list order, so a later lock overlaps the one before it. The lists run from left
        // to right.
        for (const auto& v : locks)
            hairLock(c, {kCx + v[0], v[1]}, {kCx + v[2], v[3]}, w, v[4], l);
    }
};

// The hair over the crown of the head, lit from above (`lit` brightens its top).
void hairCap(Canvas& c, const QPainterPath& cap, const GodLook& l, double lit)
{
    // The gradient is fixed to y = 20 to 66, where the crown lies on these figures. A cap drawn
    // elsewhere would come out in a single shade.
    c.form(cap, lin({0, 20}, {0, 66}, {{0, shade(l.hair, lit)}, {1, l.hairDark}}), withAlpha(l.hairDark, 150), {-6, -3}, kNone, 1.2);
}

// Fine strand lines inside a mass of hair.
void strands(Canvas& c, const QPainterPath& mass, const std::vector<std::pair<QPointF, QPointF>>& lines, double bend, const GodLook& l)
{
    // Thin dark locks cut to the mass, so their ends may be given roughly; whatever sticks out
    // disappears.
    for (const auto& [a, b] : lines)
        c.within(mass, lock(a, b, 1.4, bend), withAlpha(shade(l.hairDark, 0.8), 200));
}

// The shine band of glossy hair: a bright ring along an arc, smooth above and jagged below
// where it breaks up between the strands.
void hairRing(Canvas& c, const QPainterPath& mass, QPointF from, QPointF mid, QPointF to, const GodLook& l, int n = 9)
{
    // The three points are a quadratic curve, so `mid` is a control point and the band does not
    // touch it: with ends at y = 40 and mid at 28 the middle lies at 34. Callers put mid higher
    // than the band they want.
    std::vector<QPointF> top, bottom;
    const int steps = n * 2;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const QPointF p = from * ((1 - t) * (1 - t)) + mid * (2 * t * (1 - t)) + to * (t * t);
        const double fade = std::sin(t * kPi);
        top.push_back(p + QPointF(0, -1.5 * fade));
        // Odd steps reach 5.5 down and even ones 1, which makes n teeth. The number of steps is
        // even, so both ends fall on a shallow step, and the fade shrinks the teeth toward them:
        // 0.3 deep at the ends against 5.5 at the middle tooth for n = 9.
        bottom.push_back(p + QPointF(0, (i % 2 ? 5.5 : 1.0) * (0.3 + 0.7 * fade)));
    }
    c.within(mass, bandBetween(top, bottom), withAlpha(shade(l.hair, 1.7), 215));
}

// ---------------------------------------------------------------- shared pieces

// A clenched hand seen from the front, round a vertical shaft at (x, y).
void fist(Canvas& c, QPointF at, const GodLook& l, double s = 1, QColor glove = kNone)
{
    // s scales the width alone and leaves the height as it is. A negative value mirrors the hand
    // for the other side, so -1.2 is a mirrored hand a fifth wider. Without a glove colour the
    // hand takes the skin colours of the god.
    const QColor col = glove.alpha() ? glove : l.skin, dark = glove.alpha() ? shade(glove, 0.6) : l.skinDark;
    const QPainterPath hand = smooth({at + QPointF(-9 * s, -8), at + QPointF(7 * s, -9), at + QPointF(10 * s, 0),
                                      at + QPointF(8 * s, 9), at + QPointF(-8 * s, 9), at + QPointF(-11 * s, 1)});
    c.form(hand, lin(at + QPointF(-10, 0), at + QPointF(10, 0), {{0, shade(col, 1.05)}, {1, mix(col, dark, 0.6)}}),
           withAlpha(dark, 200), {-3, -3});
    // Two of the three lines lie below the middle of the hand, at y offsets -4, 0.5 and 5, and
    // they part the four fingers.
    for (int i = 0; i < 3; ++i) {
        const double y = at.y() - 4 + i * 4.5;
        c.line(polygonPath({{at.x() - 2 * s, y}, {at.x() + 8 * s, y - 0.5}}), withAlpha(shade(dark, 0.7), 220), 1);
    }
}

// A band (bracelet, armlet, cuff) round a limb from a to b, at t along it.
void cuff(Canvas& c, QPointF a, QPointF b, double t, double w, double len, const QColor& col)
{
    // t is the place along the straight line from a to b, 0 to 1, and len the length of the band
    // along it. Give the same a and b as the limb beneath so that the band lies square to it.
    const QPointF d = b - a;
    const double dl = std::max(1e-6, std::hypot(d.x(), d.y()));
    const QPointF u = d / dl, p = a + d * t;
    const QPointF p0 = p - u * (len / 2), p1 = p + u * (len / 2);
    const QPainterPath band = taper(p0, p0 + (p1 - p0) / 3, p0 + (p1 - p0) * 2 / 3, p1, w, w, 0, 4);
    // The metal gradient runs across the band, from one side of the limb to the other, so the
    // bright stripe follows the limb whatever its angle.
    const QPointF n = normalOf(a, b);
    c.fill(band, metal(p - n * (w / 2), p + n * (w / 2), col, 0.35), 1.2);
}

// Sheet for the panel: the picture where at least half covered, blended toward the ink at
// the edge; the mask black there. Everything else pure white in both halves.
QImage sheetFrom(const QImage& figure)
{
    // Straight alpha is needed here: the colour channels must hold the paint's full colour,
    // because the blend below applies the coverage itself. Values already scaled by alpha would be
    // darkened twice.
    const QImage f = figure.convertToFormat(QImage::Format_ARGB32);
    QImage sheet(f.width() * 2, f.height(), QImage::Format_RGB32);
    sheet.fill(QColor(255, 255, 255));
    for (int y = 0; y < f.height(); ++y)
        for (int x = 0; x < f.width(); ++x) {
            const QRgb v = f.pixel(x, y);
            const int a = qAlpha(v);
            // Pixels covered by less than half stay white in both halves, which is the sheet's
            // "nothing here". There is no partial cover in the result; from 128 up a pixel belongs
            // wholly to the figure.
            if (a < 128)
                continue;
            // The blend for a white pixel with alpha 128: t is 0.502 and the result is (146, 138,
            // 143), a dull ink tone instead of near white. With alpha 255 the colour comes through
            // unchanged.
            const double t = a / 255.0;
            int r = int(std::lround(kInk.red() + (qRed(v) - kInk.red()) * t));
            int g = int(std::lround(kInk.green() + (qGreen(v) - kInk.green()) * t));
            int b = int(std::lround(kInk.blue() + (qBlue(v) - kInk.blue()) * t));
            if (r == 255 && g == 255 && b == 255)
                b = 254; // the figure is never the ground colour, so the picture alone still tells them apart
            // Picture and mask pixel are set together, one figure width apart, so the two halves
            // cannot drift out of step.
            sheet.setPixel(x, y, qRgb(r, g, b));
            sheet.setPixel(x + f.width(), y, qRgb(0, 0, 0));
        }
    return sheet;
}

// ---------------------------------------------------------------- 1 elore

void paintElore(Canvas& c, const GodLook& l)
{
    // The figure is built from back to front and nothing is clipped against what comes later, so
    // the order of the blocks decides what overlaps what. Shapes that run down to y = 400 end
    // below the 390 pixel canvas on purpose: their closing ink line is then out of sight and the
    // figure looks cut by the frame.
    const double cx = kCx;
    // long blue cape from the shoulders, folds falling to the floor
    const QPainterPath cape = smooth({{cx - 40, 126}, {cx - 64, 170}, {cx - 80, 260}, {cx - 92, 400}, {cx + 92, 400},
                                      {cx + 80, 260}, {cx + 64, 170}, {cx + 40, 126}, {cx, 122}});
    c.form(cape, lin({0, 0}, {180, 0}, {{0, shade(l.cape, 1.2)}, {0.5, l.cape}, {1, l.capeDark}}), withAlpha(l.capeDark, 200), {-8, 0});
    // The folds start at 0.7 and end at 1.1 times x from the middle, so they fan out with the
    // cape: the one at -70 runs from -49 to -77.
    for (double x : {-70.0, -52.0, 56.0, 74.0})
        c.within(cape, lock({cx + x * 0.7, 200}, {cx + x * 1.1, 396}, 9, x > 0 ? -4 : 4), withAlpha(l.capeDark, 190));
    c.within(cape, lock({cx - 62, 220}, {cx - 78, 396}, 3, 3), withAlpha(shade(l.cape, 1.5), 160));
    // back hair below the ears
    for (double s : {-1.0, 1.0}) {
        hairLock(c, {cx + s * 24, 96}, {cx + s * 38, 132}, 14, -s * 4, l);
        hairLock(c, {cx + s * 16, 100}, {cx + s * 26, 134}, 12, -s * 3, l);
    }
    // body under the plates
    const QPainterPath body = sym({{cx - 14, 120}, {cx - 44, 132}, {cx - 44, 170}, {cx - 36, 220}, {cx - 36, 270}});
    // No hard shadow, because most of this dark shape disappears under the armour.
    c.form(body, lin({cx - 40, 0}, {cx + 40, 0}, {{0, QColor(50, 70, 140)}, {1, QColor(20, 26, 70)}}), kNone);
    // legs in white greaves and cuisses, blue tabard between them
    for (double s : {-1.0, 1.0}) {
        const QPainterPath leg = smooth({{cx + s * 6, 280}, {cx + s * 40, 282}, {cx + s * 40, 330}, {cx + s * 37, 400},
                                         {cx + s * 9, 400}, {cx + s * 7, 330}});
        // The gradient runs from the outer edge of the leg inward, which is leftward on the right
        // leg. The band at 0.35 on one and 0.6 on the other therefore puts the bright stripe left
        // of centre on both, in keeping with light from the left.
        c.form(leg, metal({cx + s * 40, 0}, {cx + s * 6, 0}, l.main, s < 0 ? 0.35 : 0.6), withAlpha(l.mainDark, 160), {s * 5, -3});
        const QPainterPath knee = ellipsePath({cx + s * 23, 384}, 13, 9);
        c.trimmed(knee, metal({cx + s * 12, 376}, {cx + s * 36, 392}, l.main), withAlpha(l.mainDark, 150), l.trim, 2.5);
    }
    const QPainterPath tabard = smooth({{cx - 16, 258}, {cx + 16, 258}, {cx + 15, 330}, {cx + 13, 400}, {cx - 13, 400}, {cx - 15, 330}});
    c.trimmed(tabard, lin({cx - 16, 0}, {cx + 16, 0}, {{0, shade(l.cape, 1.15)}, {1, l.capeDark}}), withAlpha(l.capeDark, 160), l.trim, 2.5);
    c.fill(polygonPath({{cx, 300}, {cx + 7, 312}, {cx, 326}, {cx - 7, 312}}), metal({cx - 7, 300}, {cx + 7, 326}, l.trim), 1.1);
    // tassets
    for (double s : {-1.0, 1.0}) {
        const QPainterPath tas = smooth({{cx + s * 14, 256}, {cx + s * 40, 254}, {cx + s * 50, 290}, {cx + s * 46, 312},
                                         {cx + s * 30, 316}, {cx + s * 16, 300}});
        c.trimmed(tas, metal({cx + s * 50, 260}, {cx + s * 14, 300}, l.main, s < 0 ? 0.3 : 0.65), withAlpha(l.mainDark, 150),
                  l.trim, 3, {s * 6, -4});
        c.line(smooth({{cx + s * 18, 282}, {cx + s * 34, 282}, {cx + s * 46, 286}}, false), withAlpha(l.mainDark, 200), 1.2);
    }
    // abdomen lames and belt
    for (int i = 0; i < 3; ++i) {
        // The plates are 14 high but only 12 apart, so each covers the lower edge of the one
        // above, and the belt, starting at 244, covers the end of the last.
        const double y = 212 + i * 12;
        const QPainterPath lame = sym({{cx - 32 + i, y}, {cx - 33 + i, y + 8}, {cx - 20, y + 14}});
        c.form(lame, metal({cx - 34, y}, {cx + 34, y + 14}, l.main), withAlpha(l.mainDark, 150), {-6, -3});
    }
    const QPainterPath belt = sym({{cx - 36, 244}, {cx - 37, 256}, {cx - 20, 262}});
    c.form(belt, metal({cx - 36, 244}, {cx + 36, 262}, l.trim), withAlpha(shade(l.trim, 0.5), 160), {-5, -3});
    c.fill(ellipsePath({cx, 252}, 8, 7), metal({cx - 8, 245}, {cx + 8, 259}, l.trim), 1.2);
    jewel(c.p, cx, 252, 4.5, pal::sapphire);
    // breastplate with a gold rim and a ridge down the middle
    const QPainterPath chest = sym({{cx - 16, 124}, {cx - 38, 134}, {cx - 41, 170}, {cx - 33, 204}, {cx - 14, 220}});
    // Comes after the abdomen plates since its lower edge, at 220, hangs over the first of them at
    // 212.
    c.trimmed(chest, metal({cx - 41, 130}, {cx + 41, 210}, l.main, 0.34), withAlpha(l.mainDark, 170), l.trim, 3.5, {-9, -5});
    c.line(smooth({{cx - 34, 166}, {cx - 16, 176}, {cx, 172}}, false), withAlpha(l.mainDark, 220), 1.3);
    c.line(smooth({{cx + 34, 166}, {cx + 16, 176}, {cx, 172}}, false), withAlpha(l.mainDark, 220), 1.3);
    c.line(polygonPath({{cx, 134}, {cx, 214}}), withAlpha(shade(l.mainDark, 0.8), 200), 1.2);
    c.line(polygonPath({{cx - 1.5, 136}, {cx - 1.5, 210}}), QColor(255, 255, 255, 200), 1.2);
    c.paint(lock({cx - 26, 142}, {cx - 12, 196}, 6, 3), QColor(255, 255, 255, 170));
    // gold gorget
    const QPainterPath gorget = smooth({{cx - 20, 118}, {cx, 124}, {cx + 20, 118}, {cx + 26, 130}, {cx, 140}, {cx - 26, 130}});
    c.form(gorget, metal({cx - 26, 118}, {cx + 26, 140}, l.trim), withAlpha(shade(l.trim, 0.5), 170), {-5, -3});
    // arms: the left hangs by the side, the right holds the sword up
    const QColor armour = l.main;
    c.form(limb({cx - 52, 150}, {cx - 58, 214}, 24, 19, -2), metal({cx - 66, 0}, {cx - 44, 0}, armour, 0.4), withAlpha(l.mainDark, 150), {-5, -3});
    // Starts at the same elbow point and with the same width of 19 as the upper arm's end. Move
    // one and the other must move too, and so must the elbow cap drawn further down.
    c.form(limb({cx - 58, 214}, {cx - 57, 270}, 19, 16, 2), metal({cx - 67, 0}, {cx - 47, 0}, armour, 0.4), withAlpha(l.mainDark, 150), {-5, -3});
    c.trimmed(limb({cx - 58, 244}, {cx - 57, 270}, 21, 19), metal({cx - 68, 0}, {cx - 46, 0}, l.trim), withAlpha(shade(l.trim, 0.5), 150), l.trim, 0.1, {-5, -3});
    fist(c, {cx - 57, 282}, l, 1, QColor(200, 200, 214));
    c.form(limb({cx + 52, 150}, {cx + 62, 210}, 24, 19, 2), metal({cx + 40, 0}, {cx + 70, 0}, armour, 0.4), withAlpha(l.mainDark, 150), {-5, -3});
    c.form(limb({cx + 62, 210}, {cx + 60, 256}, 19, 16, -2), metal({cx + 50, 0}, {cx + 72, 0}, armour, 0.4), withAlpha(l.mainDark, 150), {-5, -3});
    c.trimmed(limb({cx + 61, 232}, {cx + 60, 256}, 21, 19), metal({cx + 48, 0}, {cx + 72, 0}, l.trim), withAlpha(shade(l.trim, 0.5), 150), l.trim, 0.1, {-5, -3});
    for (double s : {-1.0, 1.0}) {
        const double sx = cx + s * (s < 0 ? 58 : 62);
        c.trimmed(ellipsePath({sx, 212}, 12, 9), metal({sx - 12, 204}, {sx + 12, 220}, l.trim), withAlpha(shade(l.trim, 0.5), 140), l.trim, 0.1);
    }
    // gold pauldrons of three lames
    for (double s : {-1.0, 1.0}) {
        // Counts down so that the lower plate is drawn first and the upper one laps over it; the
        // dome then covers the top of both.
        for (double i = 2; i >= 1; --i) {
            const QPainterPath lame = smooth({{cx + s * 34, 140 + i * 12}, {cx + s * 50, 136 + i * 13}, {cx + s * 70, 146 + i * 12},
                                              {cx + s * 68, 156 + i * 12}, {cx + s * 48, 150 + i * 13}, {cx + s * 34, 152 + i * 12}});
            c.form(lame, metal({cx + s * 30, 140 + i * 12}, {cx + s * 70, 160 + i * 12}, l.trim), withAlpha(shade(l.trim, 0.45), 170), {-5, -3});
        }
        const QPainterPath dome = smooth({{cx + s * 26, 134}, {cx + s * 40, 120}, {cx + s * 62, 122}, {cx + s * 74, 140},
                                          {cx + s * 70, 156}, {cx + s * 50, 154}, {cx + s * 32, 150}});
        c.form(dome, rad({cx + s * 44, 130}, 34, {{0, shade(l.trim, 1.8)}, {0.35, shade(l.trim, 1.15)}, {0.75, l.trim}, {1, shade(l.trim, 0.55)}},
                         {cx + s * 40, 126}),
               withAlpha(shade(l.trim, 0.45), 180), {-7, -5});
        c.line(smooth({{cx + s * 32, 146}, {cx + s * 50, 148}, {cx + s * 68, 150}}, false), withAlpha(shade(l.trim, 0.4), 200), 1.2);
        jewel(c.p, cx + s * 48, 136, 3.5, pal::sapphire);
    }
    // the sword of light, point up, its blade haloed
    const double sx = cx + 60;
    // The halo widens from 6 at the tip to 26 at the guard and is painted before the blade, so the
    // blade lies bright in the middle of it.
    const QPainterPath halo = taper({sx, 14}, {sx - 4, 80}, {sx + 4, 170}, {sx, 246}, 6, 26, 8);
    c.fill(halo, lin({sx - 13, 0}, {sx + 13, 0}, {{0, QColor(150, 210, 255)}, {0.5, QColor(250, 253, 255)}, {1, QColor(150, 210, 255)}}), 1.1,
           QColor(60, 120, 200));
    const QPainterPath blade = polygonPath({{sx - 5, 50}, {sx, 28}, {sx + 5, 50}, {sx + 5, 240}, {sx - 5, 240}});
    c.fill(blade, lin({sx - 5, 0}, {sx + 5, 0}, {{0, QColor(214, 228, 250)}, {0.45, QColor(255, 255, 255)}, {0.55, QColor(190, 206, 236)}, {1, QColor(150, 170, 210)}}), 1.1);
    c.line(polygonPath({{sx, 38}, {sx, 236}}), QColor(170, 190, 226), 0.8);
    for (const auto& [p, r] : std::initializer_list<std::pair<QPointF, double>>{{{sx - 11, 62}, 7}, {{sx + 10, 120}, 5}, {{sx - 9, 176}, 6}, {{sx + 2, 22}, 9}})
        c.fill(sparkle(p, r), QColor(255, 255, 255), 0.8, QColor(80, 150, 230));
    const QPainterPath guard = smooth({{sx - 24, 242}, {sx, 238}, {sx + 24, 242}, {sx + 20, 250}, {sx, 247}, {sx - 20, 250}});
    c.form(guard, metal({sx - 24, 238}, {sx + 24, 250}, l.trim), withAlpha(shade(l.trim, 0.5), 160), {-4, -2});
    c.fill(ellipsePath({sx, 245}, 5.5, 5.5), metal({sx - 5, 240}, {sx + 5, 250}, l.trim), 1);
    jewel(c.p, sx, 245, 3.8, pal::sapphire);
    c.fill(polygonPath({{sx - 3.5, 250}, {sx + 3.5, 250}, {sx + 3.5, 286}, {sx - 3.5, 286}}), lin({sx - 4, 0}, {sx + 4, 0}, {{0, QColor(120, 70, 40)}, {1, QColor(60, 30, 16)}}), 1.1);
    c.fill(ellipsePath({sx, 290}, 6, 5.5), rad({sx - 2, 288}, 7, {{0, pal::goldLight}, {1, pal::goldDark}}), 1.1);
    // Painted after the grip, so the fingers close over it. The width of -1 mirrors the hand.
    fist(c, {sx, 262}, l, -1, QColor(200, 200, 214));
    fist(c, {sx, 276}, l, -1, QColor(200, 200, 214));

    // head: spiky golden hair, a quiet steady look
    FaceLook f;
    // The face settings and the fringe are prepared before anything of the head is drawn, because
    // face() needs the outline of the fringe for its shadow.
    f.w = 28;
    f.jaw = 0.55;
    f.eye = EyeLook{10, 11, 1.0, 0.1, false, l.eyes};
    f.browTilt = 1.5;
    f.mouth = Mouth::Calm;
    const Fringe fr{18, {{-20, 38, -29, 78, 4}, {-10, 36, -17, 75, 3}, {1, 36, -1, 72, -1},
                         {12, 36, 15, 75, -3}, {22, 38, 30, 80, -4}}};
    // crown spikes behind the face
    for (int i = 0; i < 9; ++i) {
        // Nine spikes fan out from just above the left horizontal to just above the right one,
        // from 1.06 to 1.94 times pi; y grows downward, so these angles point up. The fifth is
        // exactly vertical.
        const double a = kPi * (1.06 + i * 0.11);
        const QPointF root(cx + std::cos(a) * 12, 52 + std::sin(a) * 8);
        // Long and short spikes take turns at 60 and 52, with 58 for the middle one. Its tip lies
        // at y = 58 - 58 * 0.85 = 8.7, still inside the picture; longer spikes or a higher centre
        // would soon be cut off.
        const double r = (i % 2 ? 52 : 60) - (i == 4 ? 2 : 0);
        const QPointF tip(cx + std::cos(a) * r * 1.05, 58 + std::sin(a) * r * 0.85);
        hairLock(c, root, tip, 30, (i < 4 ? 6 : -6), l);
    }
    for (double s : {-1.0, 1.0})
        hairLock(c, {cx + s * 22, 50}, {cx + s * 42, 104}, 20, -s * 5, l);
    face(c, l, f, fr.shape());
    // side locks over the ears and the spiky fringe
    for (double s : {-1.0, 1.0}) {
        hairLock(c, {cx + s * 24, 50}, {cx + s * 36, 118}, 16, s * 6, l);
        hairLock(c, {cx + s * 26, 46}, {cx + s * 40, 96}, 14, -s * 2, l);
    }
    const QPainterPath cap = smooth({{cx - 32, 66}, {cx - 30, 36}, {cx, 24}, {cx + 30, 36}, {cx + 32, 66}, {cx, 44}});
    // From here the order is cap, fringe, shine. The cap hides the roots of the side locks, the
    // fringe springs from the cap, and the ring of light runs over both but stays within the cap's
    // outline. Its last point, (cx, 44), pulls the lower edge up to leave the brow free.
    hairCap(c, cap, l, 1.1);
    fr.paint(c, l);
    hairRing(c, cap, {cx - 26, 40}, {cx, 28}, {cx + 26, 40}, l);
}

// ---------------------------------------------------------------- 2 dish

void paintDish(Canvas& c, const GodLook& l)
{
    // Hair tail and back hair come first, then legs, skirt, upper arms, torso, the arm on the hip
    // and the flame, with the head last. The upper arms lie before the torso so their round ends
    // tuck under the shoulders; the right forearm comes after it because the hand rests in front
    // of the hip.
    const double cx = kCx;
    const QColor red = l.cape, redDark = l.capeDark;
    // the high side ponytail, streaming down behind the right shoulder
    const QPainterPath tail = smooth({{cx + 22, 30}, {cx + 50, 18}, {cx + 78, 50}, {cx + 86, 130}, {cx + 80, 210},
                                      {cx + 66, 260}, {cx + 70, 200}, {cx + 60, 130}, {cx + 42, 70}, {cx + 26, 48}});
    c.form(tail, lin({cx + 30, 20}, {cx + 80, 260}, {{0, shade(l.hair, 1.1)}, {0.6, l.hair}, {1, l.hairDark}}), withAlpha(l.hairDark, 180), {-8, -2});
    strands(c, tail, {{{cx + 50, 30}, {cx + 78, 200}}, {{cx + 60, 40}, {cx + 72, 240}}, {{cx + 44, 50}, {cx + 70, 150}}}, -8, l);
    hairLock(c, {cx + 64, 130}, {cx + 90, 226}, 16, -6, l);
    hairLock(c, {cx + 70, 150}, {cx + 60, 268}, 14, 6, l);
    // back hair
    for (double s : {-1.0, 1.0})
        hairLock(c, {cx + s * 22, 80}, {cx + s * 34, 136}, 18, -s * 4, l);
    // legs under the skirt
    for (double s : {-1.0, 1.0}) {
        const QPainterPath leg = smooth({{cx + s * 6, 290}, {cx + s * 36, 290}, {cx + s * 34, 340}, {cx + s * 28, 400},
                                         {cx + s * 8, 400}, {cx + s * 4, 340}});
        c.form(leg, lin({cx + s * 36, 0}, {cx + s * 4, 0}, {{0, l.skin}, {1, l.skinDark}}), withAlpha(l.skinDark, 200), {s * 4, -2});
        // red boots with gold cuffs rising to the knee
        const QPainterPath boot = smooth({{cx + s * 9, 368}, {cx + s * 31, 366}, {cx + s * 30, 400}, {cx + s * 9, 400}});
        c.trimmed(boot, metal({cx + s * 31, 0}, {cx + s * 9, 0}, red), withAlpha(redDark, 150), l.trim, 3);
    }
    // skirt with a hem of flames
    QPainterPath skirt;
    skirt.moveTo(cx - 32, 236);
    skirt.cubicTo(cx - 10, 232, cx + 10, 232, cx + 32, 236);
    skirt.cubicTo(cx + 44, 260, cx + 50, 290, cx + 54, 318);
    const int tongues = 7;
    // The hem runs from right to left in seven tongues of 108 / 7, about 15.4 pixels each,
    // alternately reaching y = 346 and 338. The last one ends at cx - 54, where the left side of
    // the skirt takes over; changing the total of 108 would leave a jump there.
    for (int i = 0; i < tongues; ++i) {
        const double x0 = cx + 54 - i * 108.0 / tongues, x1 = cx + 54 - (i + 1) * 108.0 / tongues;
        const double deep = (i % 2) ? 338 : 346;
        skirt.cubicTo(x0 - 2, 330, (x0 + x1) / 2 + 6, deep, (x0 + x1) / 2 + 2, deep);
        skirt.cubicTo((x0 + x1) / 2 - 2, 330, x1 + 4, 322, x1, 316 + (i % 2) * 3);
    }
    skirt.cubicTo(cx - 50, 290, cx - 44, 260, cx - 32, 236);
    skirt.closeSubpath();
    // The gradient is vertical and ends at y = 345, near the longest tips, so the cloth turns from
    // red through orange to pale yellow just where it breaks into flames.
    c.form(skirt, lin({0, 236}, {0, 345}, {{0, red}, {0.55, shade(red, 0.95)}, {0.75, QColor(240, 120, 30)}, {0.9, QColor(255, 210, 70)}, {1, QColor(255, 240, 150)}}),
           withAlpha(redDark, 170), {-7, -2});
    for (double x : {-30.0, -12.0, 8.0, 28.0})
        c.within(skirt, lock({cx + x * 0.6, 244}, {cx + x * 1.15, 330}, 6, x * 0.05), withAlpha(redDark, 160));
    // upper arms, their roots under the rounded shoulders; the left forearm rises to the flame
    const QBrush skinL = lin({cx - 70, 0}, {cx - 34, 0}, {{0, l.skin}, {1, l.skinDark}});
    c.form(limb({cx + 32, 140}, {cx + 58, 194}, 20, 13, 3), lin({cx + 30, 0}, {cx + 66, 0}, {{0, l.skin}, {1, l.skinDark}}), withAlpha(l.skinDark, 200), {-4, -3});
    cuff(c, {cx + 32, 140}, {cx + 58, 194}, 0.45, 16, 5, l.trim);
    c.form(limb({cx - 32, 140}, {cx - 64, 188}, 20, 13, -3), skinL, withAlpha(l.skinDark, 200), {-4, -3});
    cuff(c, {cx - 32, 140}, {cx - 64, 188}, 0.5, 16, 5, l.trim);
    c.form(limb({cx - 64, 188}, {cx - 58, 142}, 13, 11, -3), skinL, withAlpha(l.skinDark, 200), {-4, 2});
    cuff(c, {cx - 64, 188}, {cx - 58, 142}, 0.6, 14, 5, l.trim);
    // torso: bare midriff and shoulders, strapless top
    const QPainterPath torso = sym({{cx - 14, 122}, {cx - 34, 128}, {cx - 40, 142}, {cx - 35, 164}, {cx - 30, 200}, {cx - 28, 224}, {cx - 33, 244}});
    c.form(torso, lin({cx - 36, 0}, {cx + 36, 0}, {{0, shade(l.skin, 1.04)}, {0.6, l.skin}, {1, l.skinDark}}), withAlpha(l.skinDark, 190), {-7, -3});
    c.line(smooth({{cx - 20, 134}, {cx - 10, 136}, {cx - 3, 133}}, false), withAlpha(shade(l.skinDark, 0.7), 220), 1.1);
    c.line(smooth({{cx + 20, 134}, {cx + 10, 136}, {cx + 3, 133}}, false), withAlpha(shade(l.skinDark, 0.7), 220), 1.1);
    c.paint(ellipsePath({cx, 226}, 1.5, 2.5), withAlpha(shade(l.skinDark, 0.7), 230));
    const QPainterPath top = smooth({{cx - 34, 158}, {cx - 18, 150}, {cx, 160}, {cx + 18, 150}, {cx + 34, 158}, {cx + 32, 184},
                                     {cx + 28, 204}, {cx, 210}, {cx - 28, 204}, {cx - 32, 184}});
    c.form(top, lin({cx - 34, 150}, {cx + 34, 210}, {{0, QColor(255, 150, 60)}, {0.4, l.main}, {1, l.mainDark}}), withAlpha(l.mainDark, 200), {-7, -5});
    c.within(top, lock({cx - 24, 162}, {cx - 8, 176}, 6, 2), QColor(255, 230, 170, 200));
    c.within(top, lock({cx + 10, 160}, {cx + 24, 170}, 5, -2), QColor(255, 200, 120, 170));
    c.line(smooth({{cx - 30, 198}, {cx, 204}, {cx + 30, 198}}, false), l.trim, 2.2);
    c.line(smooth({{cx, 160}, {cx + 1, 176}, {cx, 190}}, false), withAlpha(l.mainDark, 200), 1.2);
    // gold belt with a ruby
    const QPainterPath belt = sym({{cx - 33, 234}, {cx - 34, 242}, {cx - 10, 245}});
    c.form(belt, metal({cx - 34, 234}, {cx + 34, 245}, l.trim), withAlpha(shade(l.trim, 0.5), 160), {-4, -2});
    jewel(c.p, cx, 240, 4.5, pal::ruby);
    // right arm: hand on the hip
    const QBrush skinR = lin({cx + 30, 0}, {cx + 66, 0}, {{0, l.skin}, {1, l.skinDark}});
    c.form(limb({cx + 58, 194}, {cx + 34, 232}, 13, 11, 2), skinR, withAlpha(l.skinDark, 200), {-3, -4});
    cuff(c, {cx + 58, 194}, {cx + 34, 232}, 0.55, 14, 5, l.trim);
    fist(c, {cx + 32, 236}, l, 1);
    // The fingers are given relative to the palm, so the hand moves as a whole. The flame has its
    // own anchor, fc, with its base just past the palm's height; move the two together.
    const QPointF palm(cx - 58, 136);
    const QPainterPath hand = smooth({palm + QPointF(-12, -2), palm + QPointF(-6, -6), palm + QPointF(6, -6), palm + QPointF(13, -4),
                                      palm + QPointF(8, 4), palm + QPointF(-2, 7), palm + QPointF(-9, 5)});
    c.form(hand, lin(palm + QPointF(-12, 0), palm + QPointF(12, 0), {{0, l.skin}, {1, l.skinDark}}), withAlpha(l.skinDark, 200), {-3, -2});
    const QPointF fc(cx - 56, 92);
    QPainterPath flame;
    flame.moveTo(fc + QPointF(-20, 40));
    flame.cubicTo(fc + QPointF(-34, 20), fc + QPointF(-22, 0), fc + QPointF(-26, -22));
    flame.cubicTo(fc + QPointF(-14, -6), fc + QPointF(-12, -16), fc + QPointF(-8, -40));
    flame.cubicTo(fc + QPointF(-2, -24), fc + QPointF(4, -28), fc + QPointF(6, -62));
    flame.cubicTo(fc + QPointF(14, -36), fc + QPointF(22, -30), fc + QPointF(20, -14));
    flame.cubicTo(fc + QPointF(26, -18), fc + QPointF(30, -26), fc + QPointF(30, -30));
    flame.cubicTo(fc + QPointF(38, -4), fc + QPointF(30, 26), fc + QPointF(18, 40));
    flame.cubicTo(fc + QPointF(8, 46), fc + QPointF(-10, 46), fc + QPointF(-20, 40));
    flame.closeSubpath();
    // The gradient is centred low in the flame, 24 below fc, and its radius is 70. The tallest tip
    // is 86 pixels from that centre, beyond the last stop, so it takes the darkest red.
    c.fill(flame, rad(fc + QPointF(0, 24), 70, {{0, QColor(255, 255, 230)}, {0.25, QColor(255, 236, 120)}, {0.5, QColor(255, 160, 30)},
                                                 {0.8, QColor(230, 60, 10)}, {1, QColor(170, 20, 10)}}),
           1.4, QColor(120, 16, 6));
    QPainterPath core;
    core.moveTo(fc + QPointF(-10, 36));
    core.cubicTo(fc + QPointF(-18, 18), fc + QPointF(-6, 4), fc + QPointF(-2, -18));
    core.cubicTo(fc + QPointF(4, -2), fc + QPointF(14, 6), fc + QPointF(12, -8));
    core.cubicTo(fc + QPointF(22, 12), fc + QPointF(16, 30), fc + QPointF(8, 38));
    core.closeSubpath();
    // A smaller flame with softer curves and no ink line, so it melts into the outer one.
    c.paint(core, rad(fc + QPointF(0, 30), 36, {{0, QColor(255, 255, 255)}, {0.6, QColor(255, 250, 190)}, {1, QColor(255, 220, 90)}}));
    for (const auto& [p, r] : std::initializer_list<std::pair<QPointF, double>>{{{cx - 82, 60}, 4}, {{cx - 30, 44}, 3.5}, {{cx - 36, 70}, 3}})
        c.fill(ellipsePath(p, r, r * 1.3), rad(p, r * 1.3, {{0, QColor(255, 250, 200)}, {1, QColor(255, 120, 20)}}), 1, QColor(140, 30, 10));

    // head: cheerful grin, brows up
    FaceLook f;
    f.w = 27;
    f.jaw = 0.35;
    f.chin = 110;
    f.eye = EyeLook{10, 14, 2.5, 0, true, l.eyes};
    f.browTilt = -1;
    f.browW = 2.2;
    f.mouth = Mouth::Grin;
    f.blush = true;
    const Fringe fr{17, {{-22, 38, -29, 80, 4}, {-12, 34, -19, 75, 3}, {-2, 34, -4, 71, 1},
                         {8, 34, 10, 74, -2}, {18, 36, 26, 80, -4}}};
    face(c, l, f, fr.shape());
    for (double s : {-1.0, 1.0})
        hairLock(c, {cx + s * 24, 52}, {cx + s * 32, 124}, 15, s * 4, l);
    // The highest point is shifted left of the middle and the right side lies lower, where the
    // hair is drawn across to the tail.
    const QPainterPath cap = smooth({{cx - 32, 68}, {cx - 30, 36}, {cx - 4, 22}, {cx + 26, 28}, {cx + 33, 64}, {cx, 44}});
    hairCap(c, cap, l, 1.1);
    strands(c, cap, {{{cx - 4, 26}, {cx - 24, 52}}, {{cx + 4, 26}, {cx + 24, 46}}, {{cx, 26}, {cx - 6, 46}}}, 2, l);
    fr.paint(c, l);
    hairRing(c, cap, {cx - 26, 42}, {cx - 2, 28}, {cx + 24, 36}, l, 8);
    // gold band where the tail is tied
    const QPainterPath band = smooth({{cx + 20, 26}, {cx + 30, 18}, {cx + 40, 24}, {cx + 34, 38}, {cx + 24, 40}});
    // The tail was painted first, behind the head, and the cap has covered its root. The band goes
    // on at the very end to hide the place where the two meet.
    c.form(band, metal({cx + 20, 18}, {cx + 40, 40}, l.trim), withAlpha(shade(l.trim, 0.5), 170), {-3, -3});
    jewel(c.p, cx + 30, 29, 3.5, pal::ruby);
}

// ---------------------------------------------------------------- 3 gaea

void paintGaea(Canvas& c, const GodLook& l)
{
    const double cx = kCx;
    // The staff, its crook and stone, and the hand and sleeve that reach it are all placed from
    // this x, so the staff can be shifted here. It lies 28 pixels from the right edge of the
    // picture.
    const double sx = cx + 62;
    // mantle falling behind the shoulders
    const QPainterPath back = smooth({{cx - 40, 124}, {cx - 70, 180}, {cx - 78, 290}, {cx - 84, 400}, {cx + 84, 400}, {cx + 78, 290},
                                      {cx + 70, 180}, {cx + 40, 124}, {cx, 120}});
    c.form(back, lin({0, 0}, {180, 0}, {{0, shade(l.cape, 1.15)}, {1, l.capeDark}}), withAlpha(l.capeDark, 190), {-8, 0});
    // back hair to the nape
    const QPainterPath backHair = smooth({{cx - 32, 60}, {cx - 36, 100}, {cx - 30, 128}, {cx, 124}, {cx + 30, 128}, {cx + 36, 100}, {cx + 32, 60}});
    c.form(backHair, lin({0, 60}, {0, 128}, {{0, l.hair}, {1, l.hairDark}}), withAlpha(l.hairDark, 180), {-6, 0}, kNone, 1.2);
    // the long green robe
    const QPainterPath robe = smooth({{cx - 18, 120}, {cx - 46, 134}, {cx - 50, 200}, {cx - 48, 260}, {cx - 56, 330}, {cx - 62, 400},
                                      {cx + 62, 400}, {cx + 56, 330}, {cx + 48, 260}, {cx + 50, 200}, {cx + 46, 134}, {cx + 18, 120}});
    c.form(robe, lin({cx - 56, 0}, {cx + 56, 0}, {{0, shade(l.main, 1.25)}, {0.45, l.main}, {1, l.mainDark}}), withAlpha(l.mainDark, 190), {-9, -3});
    // Each fold is a dark lock with a thin light one some 4 pixels to its left, and both spread
    // outward: the fold at -40 runs from -32 to about -45.
    for (double x : {-40.0, -20.0, 2.0, 24.0, 42.0}) {
        c.within(robe, lock({cx + x * 0.8, 262}, {cx + x * 1.12, 398}, 7, x * 0.04), withAlpha(l.mainDark, 170));
        c.within(robe, lock({cx + x * 0.8 - 4, 270}, {cx + x * 1.12 - 5, 396}, 2.5, x * 0.04), withAlpha(shade(l.main, 1.5), 150));
    }
    c.line(polygonPath({{cx, 250}, {cx, 400}}), withAlpha(shade(l.mainDark, 0.7), 220), 1.2);
    // V collar with a gold edge
    for (double s : {-1.0, 1.0})
        c.fill(polygonPath({{cx + s * 12, 120}, {cx + s * 18, 122}, {cx + s * 4, 166}, {cx, 163}}), metal({cx, 120}, {cx + s * 18, 166}, l.trim), 1.2);
    // gold sash, knotted, its ends hanging with a fringe
    const QPainterPath sash = smooth({{cx - 48, 234}, {cx, 240}, {cx + 48, 234}, {cx + 48, 252}, {cx, 258}, {cx - 48, 252}});
    c.form(sash, metal({cx - 48, 234}, {cx + 48, 258}, l.trim, 0.35), withAlpha(shade(l.trim, 0.5), 170), {-6, -3});
    c.line(smooth({{cx - 46, 245}, {cx, 250}, {cx + 46, 245}}, false), withAlpha(shade(l.trim, 0.55), 200), 1);
    // Pairs of start and end offsets for the two hanging ends. The one going left is the longer,
    // down to 314 against 302, and the sign of x1 also picks the side to which it curves.
    for (const auto& [x0, x1] : std::initializer_list<std::pair<double, double>>{{-8, -20}, {0, 6}}) {
        const QPointF a(cx + x0, 250), b(cx + x1, x1 < 0 ? 314 : 302);
        c.form(taper(a, a + (b - a) / 3 + QPointF(x1 < 0 ? 3 : -3, 0), a + (b - a) * 2 / 3, b, 10, 9, 1), metal({cx + x1 - 6, 0}, {cx + x1 + 6, 0}, l.trim),
               withAlpha(shade(l.trim, 0.5), 170), {-3, 0}, kNone, 1.3);
        for (int i = -1; i <= 1; ++i)
            c.line(polygonPath({b + QPointF(i * 3, 2), b + QPointF(i * 3.5, 9)}), shade(l.trim, 0.7), 1.6);
    }
    // The knot is drawn after the two ends so that they seem to come out from under it.
    c.fill(ellipsePath({cx - 3, 248}, 9, 7), metal({cx - 12, 242}, {cx + 4, 254}, l.trim), 1.3);
    // arms come out from under the mantle: the upper arms first
    const QBrush sleeveR = lin({cx + 40, 0}, {cx + 72, 0}, {{0, shade(l.main, 1.2)}, {1, l.mainDark}});
    const QBrush sleeveL = lin({cx - 72, 0}, {cx - 40, 0}, {{0, shade(l.main, 1.2)}, {1, l.mainDark}});
    // Painted before the mantle, which covers their round tops; the forearm follows much later
    // because it passes in front of the staff.
    c.form(limb({cx + 46, 150}, {cx + 58, 214}, 22, 18, 2), sleeveR, withAlpha(l.mainDark, 170), {-5, -3});
    c.form(limb({cx - 46, 150}, {cx - 58, 220}, 22, 18, -2), sleeveL, withAlpha(l.mainDark, 170), {-5, -3});
    // the brown mantle over the shoulders, held by a clasp
    const QPainterPath mantle = smooth({{cx - 22, 118}, {cx - 50, 126}, {cx - 66, 152}, {cx - 70, 196}, {cx - 42, 184}, {cx - 14, 168},
                                        {cx, 164}, {cx + 14, 168}, {cx + 42, 184}, {cx + 70, 196}, {cx + 66, 152}, {cx + 50, 126}, {cx + 22, 118}, {cx, 124}});
    c.form(mantle, lin({cx - 60, 120}, {cx + 60, 190}, {{0, shade(l.cape, 1.3)}, {0.5, l.cape}, {1, l.capeDark}}), withAlpha(l.capeDark, 200), {-8, -5});
    for (double s : {-1.0, 1.0}) {
        c.within(mantle, lock({cx + s * 42, 140}, {cx + s * 56, 192}, 6, s * 2), withAlpha(l.capeDark, 180));
        c.within(mantle, lock({cx + s * 24, 140}, {cx + s * 30, 172}, 5, s * 2), withAlpha(l.capeDark, 160));
        c.within(mantle, lock({cx + s * 34, 132}, {cx + s * 46, 176}, 3, s * 2), withAlpha(shade(l.cape, 1.4), 150));
    }
    // The rectangle removes the rim above y = 150, so the gold edge is left along the lower border
    // of the mantle and does not climb the shoulders.
    c.paint(rim(mantle, 2.5).intersected(QPainterPath(mantle).subtracted(polygonPath({{0, 0}, {180, 0}, {180, 150}, {0, 150}}))), withAlpha(shade(l.trim, 0.9), 230));
    // Inks the outline a second time, since the gold edge has just covered the inner half of the
    // first line.
    c.line(mantle, kInk, 1.5);
    for (double s : {-1.0, 1.0})
        c.fill(ellipsePath({cx + s * 14, 162}, 6, 6), metal({cx + s * 14 - 6, 156}, {cx + s * 14 + 6, 168}, l.trim), 1.1);
    // Five beads from cx - 9 to cx + 9, bridging the two round clasps.
    for (int i = -2; i <= 2; ++i)
        c.fill(ellipsePath({cx + i * 4.5, 165.5 + 0.4 * std::abs(i)}, 1.8, 1.4), l.trim, 0.7);
    jewel(c.p, cx - 14, 162, 3.5, QColor(50, 190, 80));
    jewel(c.p, cx + 14, 162, 3.5, QColor(50, 190, 80));
    // the staff stands at his left, its green stone above his head
    c.fill(limb({sx - 2, 60}, {sx + 2, 396}, 7, 8), lin({sx - 4, 0}, {sx + 4, 0}, {{0, QColor(176, 124, 72)}, {0.4, QColor(140, 92, 50)}, {1, QColor(76, 46, 22)}}), 1.3);
    for (double y : {120.0, 200.0, 300.0})
        c.line(smooth({{sx - 3, y}, {sx + 1, y + 4}, {sx + 3.5, y + 2}}, false), QColor(70, 40, 18), 1);
    QPainterPath crook;
    crook.moveTo(sx - 2, 64);
    crook.cubicTo(sx - 22, 50, sx - 20, 14, sx, 10);
    crook.cubicTo(sx + 20, 8, sx + 24, 40, sx + 6, 58);
    // One path stroked three times, thinner each time: 9.5 of ink, 6.5 of wood and 2 of light. The
    // difference leaves 1.5 pixels of ink on either side, an outline for an open curve that needs
    // no closed shape.
    c.line(crook, kInk, 9.5);
    c.line(crook, QColor(140, 92, 50), 6.5);
    c.line(crook, QColor(190, 140, 86), 2);
    c.fill(ellipsePath({sx + 1, 36}, 13, 15), rad({sx - 4, 30}, 18, {{0, QColor(210, 255, 200)}, {0.3, QColor(90, 210, 110)}, {0.8, QColor(20, 120, 50)}, {1, QColor(10, 60, 30)}}), 1.5);
    c.paint(ellipsePath({sx - 4, 30}, 4, 5), QColor(255, 255, 255, 220));
    for (double a : {-0.6, 0.6})
        c.fill(lock({sx + std::sin(a) * 10, 54}, {sx + std::sin(a) * 18, 70}, 7, 0), QColor(60, 150, 60), 1.1);
    // his left forearm brings the hand to the staff, a wide sleeve with a brown cuff
    c.form(limb({cx + 58, 212}, {sx - 6, 238}, 18, 20, 2), sleeveR, withAlpha(l.mainDark, 170), {-4, -4});
    cuff(c, {cx + 58, 212}, {sx - 6, 238}, 0.8, 22, 6, l.cape);
    fist(c, {sx + 1, 242}, l, -1);
    // the round brown shield on the other arm
    const QPointF sc(cx - 46, 286);
    const QPainterPath shield = ellipsePath(sc, 42, 44);
    c.form(shield, rad(sc + QPointF(-12, -14), 60, {{0, shade(l.cape, 1.45)}, {0.5, l.cape}, {1, l.capeDark}}), withAlpha(l.capeDark, 200), {-8, -7});
    // The plank joints are drawn from 240 to 332, slightly beyond the shield's 242 to 330, and cut
    // to it. The rim painted afterwards hides their ends.
    for (int i = -2; i <= 2; ++i)
        c.within(shield, polygonPath({{sc.x() + i * 16 - 1, 240}, {sc.x() + i * 16 + 1, 240}, {sc.x() + i * 16 + 1, 332}, {sc.x() + i * 16 - 1, 332}}), withAlpha(l.capeDark, 200));
    const QPainterPath rimBand = rim(shield, 6);
    c.paint(rimBand, metal(sc + QPointF(-40, -40), sc + QPointF(40, 44), l.trim, 0.3));
    // The rim is 6 wide on radii of 42 and 44, so this line at 36 and 38 follows its inner edge,
    // and the rivets at 39 and 41 sit in its middle. A different shield size needs these numbers
    // changed too.
    c.line(ellipsePath(sc, 36, 38), kInk, 1.1);
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4;
        c.fill(ellipsePath(sc + QPointF(std::cos(a) * 39, std::sin(a) * 41), 2, 2), pal::goldLight, 0.8);
    }
    // leaf emblem round the boss
    for (int i = 0; i < 4; ++i) {
        // The four leaves point along the diagonals, from 8 to 28 pixels out. The boss, with a
        // radius of 11, is painted later and covers their roots.
        const double a = kPi / 4 + i * kPi / 2;
        c.fill(lock(sc + QPointF(std::cos(a) * 8, std::sin(a) * 8), sc + QPointF(std::cos(a) * 28, std::sin(a) * 28), 10, 3),
               lin(sc, sc + QPointF(std::cos(a) * 28, std::sin(a) * 28), {{0, QColor(90, 180, 90)}, {1, QColor(30, 100, 50)}}), 1.1);
    }
    c.fill(ellipsePath(sc, 11, 11), rad(sc + QPointF(-4, -4), 14, {{0, pal::goldLight}, {0.6, l.trim}, {1, pal::goldDark}}), 1.3);
    jewel(c.p, sc.x(), sc.y(), 5, QColor(50, 190, 80));

    // head: calm, kind, combed hair with a gold circlet
    FaceLook f;
    f.w = 28;
    f.jaw = 0.6;
    f.chin = 112;
    f.eye = EyeLook{10, 10.5, 0.5, 0.16, false, l.eyes};
    f.browTilt = 0.6;
    f.mouth = Mouth::Smile;
    // Parted hair with two front locks of different widths, so the shadow outline is made by hand.
    // These are 2 pixels wider than the locks drawn later, 26 and 22 against 24 and 20; if a lock
    // moves, its twin here must follow.
    QPainterPath fringe;
    fringe.addPath(lock({cx - 6, 34}, {cx - 30, 70}, 26, 6));
    fringe.addPath(lock({cx + 6, 34}, {cx + 28, 64}, 22, -6));
    face(c, l, f, fringe);
    for (double s : {-1.0, 1.0}) {
        hairLock(c, {cx + s * 24, 48}, {cx + s * 33, 106}, 16, s * 3, l);
        hairLock(c, {cx + s * 28, 60}, {cx + s * 36, 118}, 12, -s * 2, l);
    }
    const QPainterPath cap = smooth({{cx - 32, 68}, {cx - 31, 38}, {cx, 24}, {cx + 31, 38}, {cx + 32, 64}, {cx + 10, 48}, {cx - 2, 42}, {cx - 16, 52}});
    hairCap(c, cap, l, 1.2);
    strands(c, cap, {{{cx - 4, 28}, {cx - 26, 58}}, {{cx - 2, 28}, {cx - 16, 50}}, {{cx + 2, 28}, {cx + 20, 48}}, {{cx + 4, 28}, {cx + 28, 58}}}, 2, l);
    hairLock(c, {cx - 4, 34}, {cx - 30, 70}, 24, 6, l);
    hairLock(c, {cx + 6, 34}, {cx + 28, 64}, 20, -6, l);
    hairLock(c, {cx - 2, 38}, {cx - 12, 64}, 10, 2, l);
    hairRing(c, cap, {cx - 26, 36}, {cx, 28}, {cx + 26, 36}, l, 8);
    // gold circlet with a green stone
    QPainterPath circ;
    circ.moveTo(cx - 31, 56);
    circ.cubicTo(cx - 20, 44, cx + 20, 44, cx + 31, 56);
    // The same three strokes as on the crook: ink, gold, light, leaving one pixel of ink along
    // both edges.
    c.line(circ, kInk, 5.5);
    c.line(circ, l.trim, 3.5);
    c.line(circ, pal::goldLight, 1.2);
    c.fill(polygonPath({{cx, 38}, {cx + 7, 47}, {cx, 56}, {cx - 7, 47}}), metal({cx - 7, 38}, {cx + 7, 56}, l.trim), 1.2);
    jewel(c.p, cx, 47, 4.5, QColor(50, 190, 80));
}

// ---------------------------------------------------------------- 4 iguna

void lightning(Canvas& c, std::vector<QPointF> pts, double w)
{
    // a zigzag band, wide at the start and thin at the end
    std::vector<QPointF> left, right;
    // Needs at least two points, or there is no direction to take a normal from.
    for (size_t i = 0; i < pts.size(); ++i) {
        // The direction at a corner is taken from the point before to the point after it, so the
        // band keeps an even turn there. At the two ends the missing neighbour is replaced by the
        // point itself.
        const QPointF a = pts[i > 0 ? i - 1 : 0], b = pts[std::min(i + 1, pts.size() - 1)];
        const QPointF n = normalOf(a, b);
        // For w = 5 and four points the half width falls from 2.9 at the start to about 1 at the
        // end. The added 0.4 keeps a thin bolt from vanishing under its own ink line.
        const double ww = w * (1 - double(i) / pts.size()) / 2 + 0.4;
        left.push_back(pts[i] + n * ww);
        right.push_back(pts[i] - n * ww);
    }
    c.fill(bandBetween(left, right), QColor(255, 250, 170), 1.3, QColor(140, 90, 0));
}

// The armour is layered like that in paintElore(), on a broader frame and with yellow trims. The
// hammer goes on after body and shoulders and the gripping fist after the hammer. The helm
// replaces the hair on the crown, so face() gets the outline of a visor instead of a fringe, and
// cheek guards take the place of the ears.
void paintIguna(Canvas& c, const GodLook& l)
{
    const double cx = kCx;
    const QColor purple = l.main, purpleDark = l.mainDark, yellow = l.trim;
    // purple cape and long dark hair behind
    const QPainterPath cape = smooth({{cx - 50, 126}, {cx - 76, 180}, {cx - 86, 290}, {cx - 92, 400}, {cx + 92, 400}, {cx + 86, 290},
                                      {cx + 76, 180}, {cx + 50, 126}, {cx, 120}});
    c.form(cape, lin({0, 0}, {180, 0}, {{0, shade(l.cape, 1.2)}, {1, l.capeDark}}), withAlpha(l.capeDark, 200), {-8, 0});
    for (double x : {-74.0, -58.0, 60.0, 76.0})
        c.within(cape, lock({cx + x * 0.7, 220}, {cx + x * 1.1, 398}, 9, x > 0 ? -4 : 4), withAlpha(l.capeDark, 190));
    for (double s : {-1.0, 1.0}) {
        hairLock(c, {cx + s * 26, 70}, {cx + s * 44, 150}, 22, -s * 6, l);
        hairLock(c, {cx + s * 18, 80}, {cx + s * 30, 150}, 18, -s * 4, l);
    }
    // legs in purple plate
    for (double s : {-1.0, 1.0}) {
        const QPainterPath leg = smooth({{cx + s * 6, 290}, {cx + s * 46, 290}, {cx + s * 46, 340}, {cx + s * 42, 400},
                                         {cx + s * 9, 400}, {cx + s * 7, 340}});
        c.form(leg, metal({cx + s * 46, 0}, {cx + s * 6, 0}, purple, s < 0 ? 0.35 : 0.6), withAlpha(purpleDark, 180), {s * 5, -3});
        c.trimmed(ellipsePath({cx + s * 26, 386}, 15, 10), metal({cx + s * 12, 376}, {cx + s * 40, 396}, purple), withAlpha(purpleDark, 150), yellow, 2.5);
    }
    // body: dark mail under the plates
    const QPainterPath body = sym({{cx - 16, 118}, {cx - 56, 132}, {cx - 54, 180}, {cx - 44, 230}, {cx - 44, 280}});
    c.form(body, lin({cx - 50, 0}, {cx + 50, 0}, {{0, QColor(70, 50, 90)}, {1, QColor(26, 16, 40)}}), kNone);
    for (double s : {-1.0, 1.0}) {
        const QPainterPath tas = smooth({{cx + s * 10, 256}, {cx + s * 48, 252}, {cx + s * 58, 292}, {cx + s * 52, 316},
                                         {cx + s * 30, 320}, {cx + s * 12, 304}});
        c.trimmed(tas, metal({cx + s * 58, 260}, {cx + s * 10, 300}, purple, s < 0 ? 0.3 : 0.65), withAlpha(purpleDark, 170), yellow, 3, {s * 6, -4});
        c.line(smooth({{cx + s * 14, 284}, {cx + s * 36, 284}, {cx + s * 54, 290}}, false), withAlpha(purpleDark, 220), 1.2);
    }
    for (int i = 0; i < 3; ++i) {
        const double y = 214 + i * 12;
        c.form(sym({{cx - 40 + i, y}, {cx - 41 + i, y + 8}, {cx - 24, y + 14}}), metal({cx - 42, y}, {cx + 42, y + 14}, purple), withAlpha(purpleDark, 160), {-6, -3});
    }
    const QPainterPath belt = sym({{cx - 44, 246}, {cx - 45, 258}, {cx - 24, 264}});
    c.form(belt, metal({cx - 44, 246}, {cx + 44, 264}, QColor(80, 60, 40)), withAlpha(QColor(30, 20, 10), 160), {-5, -3});
    c.fill(smooth({{cx - 10, 246}, {cx + 10, 246}, {cx + 12, 256}, {cx, 266}, {cx - 12, 256}}), metal({cx - 12, 246}, {cx + 12, 266}, yellow), 1.3);
    // broad breastplate with the lightning emblem
    const QPainterPath chest = sym({{cx - 18, 122}, {cx - 48, 134}, {cx - 50, 174}, {cx - 40, 208}, {cx - 16, 222}});
    c.trimmed(chest, metal({cx - 50, 130}, {cx + 50, 210}, purple, 0.34), withAlpha(purpleDark, 190), yellow, 3.5, {-10, -5});
    c.line(smooth({{cx - 42, 168}, {cx - 20, 180}, {cx, 176}}, false), withAlpha(shade(purpleDark, 0.7), 220), 1.3);
    c.line(smooth({{cx + 42, 168}, {cx + 20, 180}, {cx, 176}}, false), withAlpha(shade(purpleDark, 0.7), 220), 1.3);
    c.paint(lock({cx - 34, 142}, {cx - 18, 196}, 6, 3), QColor(240, 220, 255, 140));
    // Laid over the chest lines and the highlight, which would otherwise run across the emblem.
    c.fill(polygonPath({{cx - 4, 140}, {cx + 16, 140}, {cx + 4, 164}, {cx + 16, 164}, {cx - 10, 204}, {cx - 2, 172}, {cx - 14, 172}}),
           lin({cx - 14, 140}, {cx + 16, 204}, {{0, QColor(255, 250, 180)}, {0.5, yellow}, {1, QColor(220, 160, 0)}}), 1.5);
    // gorget
    const QPainterPath gorget = smooth({{cx - 22, 116}, {cx, 122}, {cx + 22, 116}, {cx + 30, 130}, {cx, 140}, {cx - 30, 130}});
    c.trimmed(gorget, metal({cx - 30, 116}, {cx + 30, 140}, purple), withAlpha(purpleDark, 180), yellow, 2.5, {-5, -3});
    // the free arm hangs, a great gauntlet; the other grips the hammer at the chest
    c.form(limb({cx - 62, 152}, {cx - 68, 220}, 28, 24, -2), metal({cx - 80, 0}, {cx - 52, 0}, purple, 0.4), withAlpha(purpleDark, 160), {-5, -3});
    c.form(limb({cx - 68, 220}, {cx - 66, 276}, 24, 21, 2), metal({cx - 80, 0}, {cx - 54, 0}, purple, 0.4), withAlpha(purpleDark, 160), {-5, -3});
    c.trimmed(limb({cx - 68, 246}, {cx - 66, 276}, 27, 24), metal({cx - 82, 0}, {cx - 52, 0}, purple), withAlpha(purpleDark, 160), yellow, 2.5, {-5, -3});
    c.trimmed(ellipsePath({cx - 68, 220}, 14, 10), metal({cx - 82, 210}, {cx - 54, 230}, yellow), withAlpha(shade(yellow, 0.5), 140), yellow, 0.1);
    fist(c, {cx - 66, 288}, l, 1.2, QColor(120, 70, 170));
    c.form(limb({cx + 62, 152}, {cx + 70, 206}, 28, 24, 2), metal({cx + 50, 0}, {cx + 80, 0}, purple, 0.4), withAlpha(purpleDark, 160), {-5, -3});
    // From the elbow the forearm turns back level across the body, to where the fist will close on
    // the hammer. Its gradient is vertical because the arm lies flat.
    c.form(limb({cx + 70, 206}, {cx + 40, 206}, 24, 22, 4), metal({cx + 40, 194}, {cx + 40, 220}, purple, 0.4), withAlpha(purpleDark, 160), {-3, -5});
    c.trimmed(limb({cx + 58, 206}, {cx + 42, 206}, 26, 24), metal({cx + 40, 192}, {cx + 40, 220}, purple), withAlpha(purpleDark, 160), yellow, 2.5, {-3, -5});
    c.trimmed(ellipsePath({cx + 70, 206}, 12, 13), metal({cx + 58, 196}, {cx + 82, 216}, yellow), withAlpha(shade(yellow, 0.5), 140), yellow, 0.1);
    // massive pauldrons with yellow rims
    for (double s : {-1.0, 1.0}) {
        for (double i = 2; i >= 1; --i) {
            const QPainterPath lame = smooth({{cx + s * 40, 140 + i * 12}, {cx + s * 58, 136 + i * 13}, {cx + s * 82, 148 + i * 12},
                                              {cx + s * 80, 158 + i * 12}, {cx + s * 56, 152 + i * 13}, {cx + s * 40, 154 + i * 12}});
            c.trimmed(lame, metal({cx + s * 36, 140 + i * 12}, {cx + s * 82, 160 + i * 12}, purple), withAlpha(purpleDark, 170), yellow, 2, {-5, -3});
        }
        const QPainterPath dome = smooth({{cx + s * 28, 132}, {cx + s * 44, 114}, {cx + s * 70, 116}, {cx + s * 86, 138},
                                          {cx + s * 82, 158}, {cx + s * 58, 156}, {cx + s * 34, 150}});
        // No ink yet: the yellow rim comes first and the outline after it, as in trimmed(), here
        // with a radial base and a slightly heavier line.
        c.form(dome, rad({cx + s * 50, 126}, 40, {{0, shade(purple, 1.7)}, {0.35, shade(purple, 1.15)}, {0.75, purple}, {1, shade(purple, 0.5)}},
                         {cx + s * 44, 122}),
               withAlpha(purpleDark, 190), {-8, -6}, kNone, 0);
        c.paint(rim(dome, 3.5), metal({cx + s * 28, 114}, {cx + s * 86, 158}, yellow, 0.3));
        c.line(dome, kInk, 1.6);
        c.fill(lock({cx + s * 56, 122}, {cx + s * 66, 98}, 12, -s * 2), metal({cx + s * 50, 100}, {cx + s * 66, 122}, yellow), 1.3);
    }
    // the war hammer lies over his left shoulder, lightning playing round its head
    const QPointF h0(cx + 18, 262), h1(cx + 60, 44);
    c.fill(limb(h0, h1, 9, 9), lin({cx + 30, 0}, {cx + 50, 0}, {{0, QColor(170, 116, 64)}, {0.4, QColor(130, 82, 42)}, {1, QColor(70, 40, 20)}}), 1.4);
    // The head sits 3 per cent of the shaft's length beyond its end, about 1.3 to the right and
    // 6.5 up, so that the shaft runs into its middle.
    const QPointF hd = h1 + (h1 - h0) * 0.03;
    QTransform rot;
    rot.translate(hd.x(), hd.y());
    // The head is designed upright round the origin and turned to match the shaft. The shaft's
    // direction is atan2(-218, 42), about -79 degrees; adding 90 gives a tilt of about 11 degrees
    // clockwise. The translation stands first in the code but acts last on the points.
    rot.rotate(std::atan2(h1.y() - h0.y(), h1.x() - h0.x()) * 180 / kPi + 90);
    const QPainterPath head = rot.map(smooth({{-38, -19}, {38, -19}, {40, 0}, {38, 19}, {-38, 19}, {-40, 0}}));
    // The ends of the gradient go through the same transform as the shape, so the bright band runs
    // along the tilted head. Points left untransformed would light it as if it stood at the
    // origin.
    c.form(head, metal(rot.map(QPointF(0, -19)), rot.map(QPointF(0, 19)), QColor(150, 150, 170), 0.3), withAlpha(QColor(50, 50, 70), 160), {-5, 4});
    for (double x : {-30.0, 30.0})
        c.fill(rot.map(smooth({{x - 5, -21}, {x + 5, -21}, {x + 5, 21}, {x - 5, 21}})), metal(rot.map(QPointF(x - 5, 0)), rot.map(QPointF(x + 5, 0)), yellow), 1.2);
    c.fill(rot.map(polygonPath({{-4, -12}, {8, -12}, {1, -2}, {8, -2}, {-6, 14}, {-1, 2}, {-8, 2}})), QColor(255, 236, 80), 1.1, QColor(110, 70, 0));
    // Some bolts run past the top and right edges of the picture, down to y = -8 and out to x =
    // 186; the canvas cuts them off.
    lightning(c, {{cx + 40, 30}, {cx + 26, 14}, {cx + 34, 8}, {cx + 18, -6}}, 5);
    lightning(c, {{cx + 84, 60}, {cx + 92, 80}, {cx + 84, 86}, {cx + 96, 110}}, 5);
    lightning(c, {{cx + 80, 20}, {cx + 90, 8}, {cx + 84, 2}, {cx + 94, -8}}, 4);
    lightning(c, {{cx + 42, 74}, {cx + 30, 84}, {cx + 36, 92}, {cx + 22, 100}}, 4);
    fist(c, {cx + 34, 202}, l, -1.2, QColor(120, 70, 170));

    // head: a stern, silent face under the helm
    FaceLook f;
    f.w = 30;
    f.jaw = 0.9;
    f.chin = 113;
    f.eye = EyeLook{10, 9, -0.5, 0.1, false, l.eyes};
    f.eyeDx = 14.5;
    // The strongest frown of the six: the inner ends of the brows lie at 72.5 and the outer ones
    // near 66.
    f.browTilt = 3.5;
    f.browW = 3.6;
    f.mouth = Mouth::Firm;
    // Stands in for the fringe. face() moves it right and down like hair, so the brow is shaded
    // just below the edge of the helm.
    QPainterPath visorShadow = smooth({{cx - 34, 62}, {cx, 56}, {cx + 34, 62}, {cx + 34, 40}, {cx - 34, 40}});
    face(c, l, f, visorShadow, false);
    const QColor hp = QColor(150, 90, 210), hpDark = QColor(56, 24, 90);
    // cheek guards
    for (double s : {-1.0, 1.0}) {
        const QPainterPath guard = smooth({{cx + s * 24, 60}, {cx + s * 38, 58}, {cx + s * 38, 96}, {cx + s * 32, 112}, {cx + s * 24, 102}, {cx + s * 26, 80}});
        c.trimmed(guard, metal({cx + s * 38, 60}, {cx + s * 24, 100}, hp, 0.35), withAlpha(hpDark, 170), yellow, 2, {s * 4, -3});
    }
    // helm bowl with a brim over the brows
    QPainterPath helm;
    // The bowl peaks at 0.25 * 66 + 0.75 * 8 = 22.5, and its lower edge dips at both sides and
    // rises toward the eyes, with a small point in the middle.
    helm.moveTo(cx - 38, 66);
    helm.cubicTo(cx - 44, 8, cx + 44, 8, cx + 38, 66);
    helm.cubicTo(cx + 26, 58, cx + 10, 56, cx, 60);
    helm.cubicTo(cx - 10, 56, cx - 26, 58, cx - 38, 66);
    helm.closeSubpath();
    c.form(helm, rad({cx - 14, 26}, 60, {{0, shade(hp, 1.8)}, {0.25, shade(hp, 1.2)}, {0.6, hp}, {1, hpDark}}, {cx - 16, 22}), withAlpha(hpDark, 200), {-9, -4}, kNone, 0);
    // As on the mantle in paintGaea(), a rectangle takes away the upper part of the rim, here
    // above y = 50, leaving yellow along the brim. The ink line follows because the rim has
    // covered part of the edge.
    c.paint(rim(helm, 3).subtracted(polygonPath({{0, 0}, {180, 0}, {180, 50}, {0, 50}})), metal({cx - 40, 50}, {cx + 40, 66}, yellow, 0.3));
    c.line(helm, kInk, 1.6);
    c.paint(lock({cx - 26, 30}, {cx - 34, 54}, 5, 2), QColor(255, 255, 255, 170));
    // the lightning crest
    c.fill(polygonPath({{cx - 2, 40}, {cx + 18, -2}, {cx + 12, 20}, {cx + 26, 16}, {cx + 2, 56}, {cx + 6, 32}, {cx - 8, 34}}),
           lin({cx - 8, 0}, {cx + 26, 56}, {{0, QColor(255, 252, 190)}, {0.5, yellow}, {1, QColor(220, 150, 0)}}), 1.5);
    c.fill(sparkle({cx + 18, 2}, 7), QColor(255, 255, 230), 0.8, QColor(160, 110, 0));
}

// ---------------------------------------------------------------- 5 nal

void paintNal(Canvas& c, const GodLook& l)
{
    // The hair, robe, sash, front locks, arms and orb are drawn upright; the head alone is tilted
    // at the end. The orb is built up between the back and front halves of its ring, and the hands
    // come after both.
    const double cx = kCx;
    // the long hair falls behind her to below the waist
    const QPainterPath back = smooth({{cx - 30, 50}, {cx - 46, 110}, {cx - 58, 200}, {cx - 66, 290}, {cx - 56, 352}, {cx - 30, 340},
                                      {cx, 320}, {cx + 30, 340}, {cx + 56, 352}, {cx + 66, 290}, {cx + 58, 200}, {cx + 46, 110}, {cx + 30, 50}, {cx, 30}});
    c.form(back, lin({cx - 60, 0}, {cx + 60, 0}, {{0, shade(l.hair, 1.1)}, {0.5, l.hair}, {1, l.hairDark}}), withAlpha(l.hairDark, 190), {-8, -3});
    strands(c, back, {{{cx - 40, 120}, {cx - 56, 340}}, {{cx - 30, 160}, {cx - 40, 330}}, {{cx + 40, 120}, {cx + 56, 340}},
                      {{cx + 30, 160}, {cx + 40, 330}}, {{cx - 50, 200}, {cx - 62, 300}}, {{cx + 50, 200}, {cx + 62, 300}}}, 0, l);
    for (double s : {-1.0, 1.0}) {
        hairLock(c, {cx + s * 56, 280}, {cx + s * 54, 372}, 16, s * 6, l);
        hairLock(c, {cx + s * 40, 300}, {cx + s * 34, 360}, 14, -s * 4, l);
    }
    // the robe, long and flowing, open sleeves
    const QPainterPath robe = smooth({{cx - 16, 122}, {cx - 38, 132}, {cx - 38, 190}, {cx - 30, 236}, {cx - 44, 300}, {cx - 58, 400},
                                      {cx + 58, 400}, {cx + 44, 300}, {cx + 30, 236}, {cx + 38, 190}, {cx + 38, 132}, {cx + 16, 122}});
    c.form(robe, lin({cx - 50, 0}, {cx + 50, 0}, {{0, QColor(246, 250, 255)}, {0.4, l.main}, {1, l.mainDark}}), withAlpha(l.mainDark, 170), {-8, -3});
    for (double x : {-36.0, -18.0, 0.0, 18.0, 36.0}) {
        c.within(robe, lock({cx + x * 0.7, 262}, {cx + x * 1.25, 398}, 7, -x * 0.05), withAlpha(l.mainDark, 160));
        c.within(robe, lock({cx + x * 0.7 - 4, 272}, {cx + x * 1.25 - 6, 396}, 2.5, -x * 0.05), QColor(255, 255, 255, 170));
    }
    // white lace collar and a pearl
    const QPainterPath collar = smooth({{cx - 20, 120}, {cx, 130}, {cx + 20, 120}, {cx + 30, 132}, {cx + 18, 148}, {cx, 154}, {cx - 18, 148}, {cx - 30, 132}});
    c.form(collar, lin({cx - 30, 0}, {cx + 30, 0}, {{0, QColor(255, 255, 255)}, {1, QColor(190, 210, 235)}}), withAlpha(QColor(150, 180, 220), 170), {-5, -3});
    // Seven small loops along an arc that is 10 pixels deeper in the middle than at its ends; the
    // added 0.5 centres them within the span of 52.
    for (int i = 0; i < 7; ++i) {
        const double t = (i + 0.5) / 7, x = cx - 26 + t * 52, y = 142 + 10 * std::sin(t * kPi);
        c.line(ellipsePath({x, y}, 3, 2), withAlpha(QColor(140, 170, 210), 200), 0.8);
    }
    c.fill(ellipsePath({cx, 146}, 5, 5), rad({cx - 2, 144}, 6, {{0, QColor(255, 255, 255)}, {0.6, QColor(220, 236, 255)}, {1, QColor(150, 170, 210)}}), 1.1);
    // blue sash with a bow
    const QPainterPath sash = smooth({{cx - 36, 232}, {cx, 238}, {cx + 36, 232}, {cx + 36, 248}, {cx, 254}, {cx - 36, 248}});
    c.form(sash, lin({cx - 36, 0}, {cx + 36, 0}, {{0, shade(l.cape, 1.3)}, {0.5, l.cape}, {1, l.capeDark}}), withAlpha(l.capeDark, 170), {-6, -3});
    c.fill(lock({cx + 6, 248}, {cx + 22, 330}, 12, -4, 9), lin({cx + 6, 0}, {cx + 24, 0}, {{0, l.cape}, {1, l.capeDark}}), 1.3);
    c.fill(lock({cx + 2, 248}, {cx - 8, 316}, 11, 3, 8), lin({cx - 10, 0}, {cx + 4, 0}, {{0, shade(l.cape, 1.2)}, {1, l.capeDark}}), 1.3);
    // the two long front locks over her shoulders, down the chest
    for (double s : {-1.0, 1.0}) {
        // Drawn as a free curve instead of with lock(), since the hair first swings out past the
        // shoulder and then comes in again, which one bend cannot do.
        const QPainterPath lk = taper({cx + s * 26, 56}, {cx + s * 40, 120}, {cx + s * 30, 170}, {cx + s * 38, 236}, 18, 6, 6);
        c.form(lk, lin({cx + s * 26, 60}, {cx + s * 38, 236}, {{0, l.hair}, {1, l.hairDark}}), withAlpha(l.hairDark, 180), {s * 5, 0}, kNone, 1.3);
        strands(c, lk, {{{cx + s * 28, 80}, {cx + s * 36, 220}}}, -s * 3, l);
        hairLock(c, {cx + s * 36, 200}, {cx + s * 40, 262}, 10, s * 4, l);
        // ribbon tie
        c.fill(ellipsePath({cx + s * 34, 176}, 6, 4), lin({cx + s * 28, 0}, {cx + s * 40, 0}, {{0, QColor(255, 255, 255)}, {1, QColor(170, 200, 240)}}), 1.1);
    }
    // arms bent to hold the orb before her, wide sleeves hanging from the forearms
    for (double s : {-1.0, 1.0}) {
        const QBrush cloth = lin({cx + s * 28, 0}, {cx + s * 56, 0}, {{0, QColor(246, 250, 255)}, {0.5, l.main}, {1, l.mainDark}});
        c.form(limb({cx + s * 34, 142}, {cx + s * 44, 202}, 21, 17, s * 2), cloth, withAlpha(l.mainDark, 160), {-5, -3});
        const QPainterPath sleeve = smooth({{cx + s * 46, 192}, {cx + s * 34, 210}, {cx + s * 20, 226}, {cx + s * 16, 242}, {cx + s * 22, 268},
                                            {cx + s * 34, 298}, {cx + s * 44, 290}, {cx + s * 54, 256}, {cx + s * 56, 216}});
        c.form(sleeve, lin({cx + s * 56, 200}, {cx + s * 16, 280}, {{0, QColor(246, 250, 255)}, {0.45, l.main}, {1, l.mainDark}}), withAlpha(l.mainDark, 170), {s * 6, -4});
        c.within(sleeve, lock({cx + s * 44, 220}, {cx + s * 36, 290}, 5, -s * 3), withAlpha(l.mainDark, 150));
        c.within(sleeve, lock({cx + s * 30, 236}, {cx + s * 28, 280}, 3, -s * 2), QColor(255, 255, 255, 170));
        // The rim of the sleeve is cut to a patch round its opening, so the blue border shows at
        // the hem and not along the arm; the outline is then inked again.
        c.paint(rim(sleeve, 3).intersected(smooth({{cx + s * 12, 230}, {cx + s * 30, 250}, {cx + s * 40, 300}, {cx + s * 20, 300}})), withAlpha(l.cape, 230));
        c.line(sleeve, kInk, 1.5);
    }
    // the water orb in both hands, a ring of water round it
    const QPointF oc(cx, 214);
    const double r = 27;
    QPainterPath ringBack;
    ringBack.moveTo(oc + QPointF(-42, 6));
    ringBack.cubicTo(oc + QPointF(-30, -14), oc + QPointF(30, -20), oc + QPointF(42, -6));
    // The far half of the ring goes on before the orb, which hides its middle. The near half
    // further down starts and ends at the same two points, (42, -6) and (-42, 6) from the centre,
    // so the halves join into one ring.
    c.line(ringBack, kInk, 6.5);
    c.line(ringBack, QColor(120, 200, 250), 4);
    c.fill(ellipsePath(oc, r, r), rad(oc + QPointF(-8, -10), r * 1.6, {{0, QColor(250, 255, 255)}, {0.2, QColor(170, 230, 255)}, {0.55, QColor(70, 150, 235)}, {1, QColor(14, 50, 150)}},
                                  oc + QPointF(-10, -12)),
           1.6, QColor(14, 34, 100));
    // The darker water fills the lower part of the orb. Its points reach outside the circle, and
    // the clip gives it the orb's own edge.
    c.within(ellipsePath(oc, r, r), smooth({{oc.x() - 24, oc.y() + 6}, {oc.x() - 6, oc.y() + 14}, {oc.x() + 16, oc.y() + 4}, {oc.x() + 26, oc.y() + 10},
                                         {oc.x() + 20, oc.y() + 30}, {oc.x() - 20, oc.y() + 30}}),
             QColor(40, 110, 210, 170));
    c.line(smooth({{oc.x() - 22, oc.y() + 4}, {oc.x() - 6, oc.y() + 12}, {oc.x() + 16, oc.y() + 2}, {oc.x() + 25, oc.y() + 8}}, false), QColor(200, 240, 255, 220), 1.4);
    c.paint(lock(oc + QPointF(-18, -6), oc + QPointF(-4, -22), 7, -4), QColor(255, 255, 255, 230));
    c.paint(ellipsePath(oc + QPointF(12, 14), 3, 2), QColor(255, 255, 255, 200));
    QPainterPath ringFront;
    ringFront.moveTo(oc + QPointF(42, -6));
    ringFront.cubicTo(oc + QPointF(46, 10), oc + QPointF(-30, 26), oc + QPointF(-42, 6));
    c.line(ringFront, kInk, 6.5);
    c.line(ringFront, QColor(150, 220, 255), 4);
    c.line(ringFront, QColor(240, 252, 255), 1.2);
    // hands cupping the orb, fingers curled up its sides
    for (double s : {-1.0, 1.0}) {
        const QPainterPath hand = taper({cx + s * 14, 244}, {cx + s * 24, 238}, {cx + s * 30, 226}, {cx + s * 27, 206}, 13, 7, 2);
        c.form(hand, lin({cx + s * 14, 0}, {cx + s * 32, 0}, {{0, l.skin}, {1, l.skinDark}}), withAlpha(l.skinDark, 200), {-3, -3}, kNone, 1.3);
        for (double t : {0.45, 0.65})
            c.line(polygonPath({{cx + s * (16 + t * 14), 244 - t * 30}, {cx + s * (22 + t * 10), 242 - t * 28}}), withAlpha(shade(l.skinDark, 0.7), 200), 0.9);
        c.form(lock({cx + s * 12, 240}, {cx + s * 4, 236}, 6, s), l.skin, kNone, {0, 0}, kNone, 1.1);
    }
    // head: gentle, big soft eyes, blush
    c.p.save();
    // Turns the head counter-clockwise, so it leans to the picture's left: at y = 40, 80 pixels
    // above the pivot, that is about 5.6 pixels. Face, cap, fringe and pearls are all drawn before
    // restore(), because anything left outside would come loose from the head.
    c.tilt(-4);
    FaceLook f;
    f.w = 26.5;
    f.jaw = 0.3;
    f.chin = 109;
    f.eye = EyeLook{10.5, 15, 1.5, 0.05, true, l.eyes};
    f.browTilt = -2;
    f.browW = 2.0;
    f.mouth = Mouth::Smile;
    f.blush = true;
    const Fringe fr{16, {{-20, 36, -28, 84, 5}, {-10, 32, -15, 73, 3}, {0, 32, -2, 70, 0},
                         {10, 32, 13, 73, -3}, {20, 36, 27, 84, -5}}};
    face(c, l, f, fr.shape());
    const QPainterPath cap = smooth({{cx - 31, 70}, {cx - 30, 36}, {cx, 22}, {cx + 30, 36}, {cx + 31, 70}, {cx, 44}});
    hairCap(c, cap, l, 1.15);
    fr.paint(c, l);
    hairRing(c, cap, {cx - 26, 40}, {cx, 27}, {cx + 26, 40}, l);
    // pearl ornament: three pearls on a silver shell
    const QPointF po(cx + 27, 40);
    c.fill(lock(po + QPointF(-4, 6), po + QPointF(12, -8), 12, -3), metal(po + QPointF(-4, -8), po + QPointF(12, 6), QColor(200, 210, 230)), 1.1);
    for (const auto& [d, rr] : std::initializer_list<std::pair<QPointF, double>>{{{0, 0}, 5.5}, {{8, -6}, 4}, {{-6, 8}, 3.5}})
        c.fill(ellipsePath(po + d, rr, rr), rad(po + d + QPointF(-rr * 0.35, -rr * 0.35), rr * 1.3, {{0, QColor(255, 255, 255)}, {0.5, QColor(236, 240, 255)}, {1, QColor(170, 176, 210)}}), 1.1);
    c.p.restore();
}

// ---------------------------------------------------------------- 6 gal

// A curl of wind: a streak that sweeps in and winds up into a point, with a thin second streak beside it.
void swirl(Canvas& c, QPointF centre, double r, double from, double sweep, double w)
{
    // Angles grow clockwise on the picture, since y runs down. Along the streak the radius shrinks
    // to 28 per cent of its start, which winds it inward; sw sets how far round it goes.
    auto band = [&](double r0, double ww0, double sw) {
        const int n = 48;
        std::vector<QPointF> outer, inner;
        for (int i = 0; i <= n; ++i) {
            const double t = double(i) / n, a = from + sw * t, rr = r0 * (1 - 0.72 * t);
            // The sine starts at 0.71, peaks at t = 0.25 and is zero from t = 0.75 on, where the
            // limit of 1 holds it. With a width of 9 the half width goes from about 3.5 to 3.95
            // and then down to 0.35, a fine thread that closes the curl.
            const double ww = ww0 * std::sin(kPi * std::min(1.0, 0.25 + t)) * (1 - 0.8 * t) / 2 + 0.35;
            outer.emplace_back(centre.x() + std::cos(a) * (rr + ww), centre.y() + std::sin(a) * (rr + ww));
            inner.emplace_back(centre.x() + std::cos(a) * (rr - ww), centre.y() + std::sin(a) * (rr - ww));
        }
        return bandBetween(outer, inner);
    };
    const QBrush air = lin(centre + QPointF(-r, -r), centre + QPointF(r, r), {{0, QColor(250, 255, 252)}, {0.5, QColor(190, 246, 226)}, {1, QColor(110, 214, 190)}});
    // The companion streak runs outside the main one, at 1.25 times the radius, under half the
    // width and a shorter sweep, and is painted first so that the main curl lies on top.
    c.fill(band(r * 1.25, w * 0.45, sweep * 0.8), air, 1.0, QColor(20, 110, 104));
    c.fill(band(r, w, sweep), air, 1.2, QColor(20, 110, 104));
}

// Half a ring of wind round a shaft (the back or the front half), thick at one end and pointed at the other.
QPainterPath windArc(QPointF centre, double rx, double ry, double a0, double a1, double w)
{
    const int n = 30;
    std::vector<QPointF> outer, inner;
    for (int i = 0; i <= n; ++i) {
        // Half the width falls evenly from w / 2 + 0.3 to 0.3. In y the thickness counts for 0.6
        // only, which flattens the band like a ring seen from slightly above.
        const double t = double(i) / n, a = a0 + (a1 - a0) * t, ww = w * (1 - t) / 2 + 0.3;
        outer.emplace_back(centre.x() + std::cos(a) * (rx + ww), centre.y() + std::sin(a) * (ry + ww * 0.6));
        inner.emplace_back(centre.x() + std::cos(a) * (rx - ww), centre.y() + std::sin(a) * (ry - ww * 0.6));
    }
    return bandBetween(outer, inner);
}

// Starts with the spear because body and arm pass in front of it, and ends with the head, tilted
// and blown by the wind. The scarf is in three steps: its tail is drawn early, behind the figure,
// its outline is set up before the head, and it is painted after the face so that it lies over the
// neck.
void paintGal(Canvas& c, const GodLook& l)
{
    const double cx = kCx;
    const QColor teal = l.cape, tealDark = l.capeDark, green = l.main, greenDark = l.mainDark;
    // the long spear at his right side
    const double sx = cx - 66;
    const QColor windLine(20, 110, 104);
    const QBrush wind = lin({sx - 20, 0}, {sx + 20, 0}, {{0, QColor(250, 255, 252)}, {0.6, QColor(190, 246, 226)}, {1, QColor(110, 214, 190)}});
    // Height on the shaft, horizontal radius, vertical radius and width of each ring. They grow
    // smaller downward.
    const std::initializer_list<std::array<double, 4>> rings = {{104, 18, 6, 9}, {134, 15, 5, 8}, {160, 11, 4, 6}};
    for (const auto& r : rings)
        c.fill(windArc({sx, r[0]}, r[1], r[2], kPi * 1.0, kPi * 2.1, r[3]), wind, 1.0, windLine);
    // The shaft is drawn between the two halves of the rings. The arcs before it run from pi to
    // 2.1 pi, the upper half that passes behind; those after it run from 0.1 pi to pi, the lower
    // half in front. The ends meet at pi and at 0.1 pi, so the wind seems to wind round the wood.
    c.fill(limb({sx, 50}, {sx, 396}, 6, 7), lin({sx - 3, 0}, {sx + 3, 0}, {{0, QColor(190, 140, 86)}, {0.4, QColor(150, 100, 56)}, {1, QColor(80, 50, 24)}}), 1.3);
    const QPainterPath blade = smooth({{sx, 2}, {sx + 8, 26}, {sx + 6, 46}, {sx, 52}, {sx - 6, 46}, {sx - 8, 26}});
    c.fill(blade, metal({sx - 8, 0}, {sx + 8, 0}, QColor(200, 210, 226), 0.35), 1.3);
    c.line(polygonPath({{sx, 8}, {sx, 48}}), QColor(130, 140, 170), 0.9);
    c.fill(smooth({{sx - 9, 52}, {sx + 9, 52}, {sx + 7, 60}, {sx - 7, 60}}), metal({sx - 9, 52}, {sx + 9, 60}, l.trim), 1.2);
    // Four wrappings of 5 pixels at a spacing of 6, which leaves a gap of one between them.
    for (int i = 0; i < 4; ++i)
        c.fill(smooth({{sx - 5, 62.0 + i * 6}, {sx + 5, 62.0 + i * 6}, {sx + 5, 67.0 + i * 6}, {sx - 5, 67.0 + i * 6}}),
               lin({sx - 5, 0}, {sx + 5, 0}, {{0, shade(teal, 1.4)}, {1, tealDark}}), 1);
    c.fill(lock({sx + 4, 84}, {sx + 26, 130}, 7, -8), lin({sx, 84}, {sx + 26, 130}, {{0, shade(teal, 1.3)}, {1, tealDark}}), 1.1);
    c.fill(lock({sx + 2, 86}, {sx + 16, 140}, 6, -4), lin({sx, 86}, {sx + 16, 140}, {{0, teal}, {1, tealDark}}), 1.1);
    for (const auto& r : rings)
        c.fill(windArc({sx, r[0]}, r[1], r[2], kPi * 0.1, kPi * 1.0, r[3] * 0.8), wind, 1.0, windLine);
    // the scarf's long tail streaming out to his left
    const QPainterPath tail = smooth({{cx + 14, 118}, {cx + 50, 120}, {cx + 80, 110}, {cx + 96, 96}, {cx + 86, 130}, {cx + 92, 150},
                                      {cx + 70, 160}, {cx + 60, 148}, {cx + 40, 140}, {cx + 16, 134}});
    c.form(tail, lin({cx + 14, 0}, {cx + 96, 0}, {{0, shade(teal, 1.25)}, {0.6, teal}, {1, tealDark}}), withAlpha(tealDark, 190), {-4, -6});
    c.within(tail, lock({cx + 40, 128}, {cx + 86, 120}, 4, 3), withAlpha(tealDark, 180));
    // back hair swept right
    for (int i = 0; i < 3; ++i)
        hairLock(c, {cx + 10.0 + i * 6, 70}, {cx + 62.0 + i * 6, 98.0 + i * 12}, 20, 6, l);
    // legs in green trousers and tall boots
    for (double s : {-1.0, 1.0}) {
        const QPainterPath leg = smooth({{cx + s * 6, 280}, {cx + s * 36, 280}, {cx + s * 36, 330}, {cx + s * 32, 400},
                                         {cx + s * 9, 400}, {cx + s * 6, 330}});
        c.form(leg, lin({cx + s * 36, 0}, {cx + s * 6, 0}, {{0, QColor(60, 110, 90)}, {1, QColor(24, 60, 50)}}), withAlpha(QColor(16, 40, 34), 150), {s * 4, -3});
        const QPainterPath boot = smooth({{cx + s * 8, 352}, {cx + s * 36, 348}, {cx + s * 34, 400}, {cx + s * 9, 400}});
        c.trimmed(boot, lin({cx + s * 36, 0}, {cx + s * 8, 0}, {{0, QColor(150, 100, 60)}, {1, QColor(80, 50, 26)}}), withAlpha(QColor(50, 30, 14), 150), l.trim, 2.5);
    }
    // the tunic skirt, cut in points
    QPainterPath skirt;
    // The waist goes from left to right, and the hem comes back in straight lines between points
    // at 318 and 324 and notches at 304 and 306. Lines, not curves, keep the cut sharp.
    skirt.moveTo(cx - 34, 240);
    skirt.lineTo(cx + 34, 240);
    skirt.cubicTo(cx + 40, 270, cx + 44, 300, cx + 46, 318);
    skirt.lineTo(cx + 30, 304);
    skirt.lineTo(cx + 16, 324);
    skirt.lineTo(cx, 306);
    skirt.lineTo(cx - 16, 324);
    skirt.lineTo(cx - 30, 304);
    skirt.lineTo(cx - 46, 318);
    skirt.cubicTo(cx - 44, 300, cx - 40, 270, cx - 34, 240);
    skirt.closeSubpath();
    c.trimmed(skirt, lin({cx - 46, 0}, {cx + 46, 0}, {{0, shade(green, 1.3)}, {0.5, green}, {1, greenDark}}), withAlpha(greenDark, 180), l.trim, 2.5, {-7, -2});
    // torso in a fitted green jerkin
    const QPainterPath torso = sym({{cx - 14, 120}, {cx - 40, 132}, {cx - 40, 176}, {cx - 32, 220}, {cx - 34, 246}});
    c.trimmed(torso, lin({cx - 40, 130}, {cx + 40, 240}, {{0, shade(green, 1.35)}, {0.45, green}, {1, greenDark}}), withAlpha(greenDark, 190), l.trim, 2.5, {-8, -4});
    c.line(polygonPath({{cx, 138}, {cx, 236}}), withAlpha(shade(greenDark, 0.7), 220), 1.2);
    for (int i = 0; i < 5; ++i)
        c.line(polygonPath({{cx - 4, 150.0 + i * 16}, {cx + 4, 146.0 + i * 16}}), shade(l.trim, 0.8), 1.6);
    // light breastplate
    const QPainterPath plate = sym({{cx - 14, 132}, {cx - 34, 142}, {cx - 34, 172}, {cx - 22, 190}, {cx - 6, 194}});
    c.trimmed(plate, metal({cx - 34, 130}, {cx + 34, 190}, QColor(80, 190, 170), 0.34), withAlpha(tealDark, 160), l.trim, 2.5, {-8, -4});
    c.line(smooth({{cx - 28, 166}, {cx - 12, 174}, {cx, 170}, {cx + 12, 174}, {cx + 28, 166}}, false), withAlpha(tealDark, 220), 1.2);
    jewel(c.p, cx, 156, 4.5, pal::emerald);
    // belt
    const QPainterPath belt = sym({{cx - 36, 236}, {cx - 37, 248}, {cx - 20, 252}});
    c.form(belt, metal({cx - 36, 236}, {cx + 36, 252}, QColor(140, 96, 56)), withAlpha(QColor(50, 30, 14), 160), {-5, -3});
    c.fill(smooth({{cx - 7, 238}, {cx + 7, 238}, {cx + 7, 250}, {cx - 7, 250}}), metal({cx - 7, 238}, {cx + 7, 250}, l.trim), 1.2);
    // right arm (his right) holds the spear; the left rests on his hip
    c.form(limb({cx - 46, 148}, {cx - 60, 204}, 19, 15, -2), lin({cx - 68, 0}, {cx - 38, 0}, {{0, shade(green, 1.2)}, {1, greenDark}}), withAlpha(greenDark, 170), {-5, -3});
    // The hand end is given from sx, not from the middle line, so forearm, bracer and fist follow
    // the spear if it is moved.
    c.form(limb({cx - 60, 204}, {sx + 2, 226}, 15, 13, -2), lin({cx - 72, 0}, {cx - 50, 0}, {{0, l.skin}, {1, l.skinDark}}), withAlpha(l.skinDark, 200), {-4, -3});
    c.trimmed(limb({cx - 62, 206}, {sx + 2, 222}, 18, 16), metal({cx - 74, 200}, {cx - 50, 226}, QColor(140, 96, 56)), withAlpha(QColor(50, 30, 14), 150), l.trim, 2);
    fist(c, {sx, 232}, l, 1);
    c.form(limb({cx + 46, 148}, {cx + 60, 200}, 19, 15, 2), lin({cx + 36, 0}, {cx + 68, 0}, {{0, shade(green, 1.2)}, {1, greenDark}}), withAlpha(greenDark, 170), {-5, -3});
    c.form(limb({cx + 60, 200}, {cx + 38, 238}, 15, 13, 2), lin({cx + 36, 0}, {cx + 64, 0}, {{0, l.skin}, {1, l.skinDark}}), withAlpha(l.skinDark, 200), {-3, -4});
    c.trimmed(limb({cx + 54, 212}, {cx + 44, 226}, 18, 16), metal({cx + 40, 206}, {cx + 60, 230}, QColor(140, 96, 56)), withAlpha(QColor(50, 30, 14), 150), l.trim, 2);
    fist(c, {cx + 34, 240}, l, 1);
    // shoulder guard on the spear arm only
    const QPainterPath guard = smooth({{cx - 28, 132}, {cx - 44, 122}, {cx - 64, 132}, {cx - 68, 152}, {cx - 52, 160}, {cx - 34, 150}});
    c.trimmed(guard, rad({cx - 48, 132}, 30, {{0, shade(QColor(80, 190, 170), 1.6)}, {0.5, QColor(80, 190, 170)}, {1, tealDark}}, {cx - 50, 128}), withAlpha(tealDark, 170), l.trim, 2.5, {-6, -4});
    c.form(ellipsePath({cx + 48, 144}, 14, 11), lin({cx + 34, 0}, {cx + 62, 0}, {{0, shade(green, 1.2)}, {1, greenDark}}), withAlpha(greenDark, 170), {-4, -3});
    // scarf wound round the neck
    const QPainterPath scarf = smooth({{cx - 24, 112}, {cx, 122}, {cx + 24, 112}, {cx + 30, 126}, {cx + 20, 140}, {cx, 144}, {cx - 20, 140}, {cx - 30, 126}});
    // wind over the scarf end and the spear
    swirl(c, {cx + 62, 318}, 24, -kPi * 0.2, kPi * 1.7, 9);
    swirl(c, {cx + 68, 220}, 16, -kPi * 0.5, kPi * 1.6, 7);

    // head: a carefree grin, hair blown by the wind
    c.p.save();
    // The head leans clockwise, toward the side the hair is blown to. The scarf is painted under
    // the same tilt, which keeps it fitted to the neck.
    c.tilt(3);
    FaceLook f;
    f.w = 28;
    f.jaw = 0.5;
    f.eye = EyeLook{10, 11.5, 2, 0.05, false, l.eyes};
    f.browTilt = -1.5;
    f.mouth = Mouth::Smirk;
    const Fringe fr{18, {{-22, 36, -28, 74, 6}, {-12, 34, -7, 74, 2}, {-2, 34, 6, 70, -4},
                         {8, 34, 22, 66, -6}, {18, 36, 36, 68, -6}}};
    // crown locks blown back and out to his left by his own wind
    const std::vector<std::array<double, 6>> crown = {{-22, 48, 40, 22, -10, 28}, {-10, 34, 64, 24, -12, 30}, {4, 28, 80, 40, -10, 30},
                                                      {16, 32, 86, 60, -8, 28}, {24, 44, 78, 80, -4, 26}, {30, 58, 60, 98, 2, 20}};
    // The rows hold root x, root y, tip x, tip y, bend and width, so the last two change places in
    // the call. These locks come before the face and stay behind it.
    for (const auto& v : crown)
        hairLock(c, {cx + v[0], v[1]}, {cx + v[2], v[3]}, v[5], v[4], l);
    hairLock(c, {cx - 26, 50}, {cx - 40, 84}, 16, 4, l);
    face(c, l, f, fr.shape());
    // Covers the lower end of the neck and the collar of the jerkin, which face() has just painted
    // over.
    c.form(scarf, lin({cx - 30, 110}, {cx + 30, 144}, {{0, shade(teal, 1.3)}, {0.5, teal}, {1, tealDark}}), withAlpha(tealDark, 190), {-6, -4});
    c.within(scarf, lock({cx - 20, 126}, {cx + 20, 132}, 4, -4), withAlpha(tealDark, 180));
    for (double s : {-1.0, 1.0})
        hairLock(c, {cx + s * 24, 50}, {cx + s * 30 + 8, 104}, 16, -6, l);
    // The right side is drawn higher and wider than the left, following the pull of the wind.
    const QPainterPath cap = smooth({{cx - 32, 66}, {cx - 30, 34}, {cx, 24}, {cx + 32, 30}, {cx + 34, 62}, {cx, 44}});
    hairCap(c, cap, l, 1.15);
    strands(c, cap, {{{cx - 20, 30}, {cx + 30, 30}}, {{cx - 26, 40}, {cx + 30, 40}}}, -4, l);
    fr.paint(c, l);
    hairRing(c, cap, {cx - 26, 40}, {cx, 28}, {cx + 26, 38}, l);
    c.p.restore();
}

// Paints one figure on a transparent canvas and returns it with its soft edges, before any cut
// against the mask. Numbers other than 1 to 5 give the sixth god, so the range has to be checked
// by the caller.
QImage paintGod(int god)
{
    QImage img(180, 390, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter qp(&img);
    // Gives edge pixels partial alpha, which is what sheetFrom() tests against its half-cover
    // limit.
    qp.setRenderHint(QPainter::Antialiasing, true);
    Canvas c{qp};
    const GodLook& l = godLook(god);
    switch (god) {
    case 1: paintElore(c, l); break;
    case 2: paintDish(c, l); break;
    case 3: paintGaea(c, l); break;
    case 4: paintIguna(c, l); break;
    case 5: paintNal(c, l); break;
    default: paintGal(c, l); break;
    }
    // The painter has to be finished before the image is handed on, since it still refers to the
    // image while active.
    qp.end();
    return img;
}

// Entry point for the generator: for the gods 1 to 6 it paints the figure, turns it into a
// picture-and-mask sheet 360 wide, and saves it. The file name is built from the name in
// godLook(), so a change there renames the file the panel has to look for.
void makePortraits(const QDir& out)
{
    for (int g = 1; g <= 6; ++g)
        saveBmp24(sheetFrom(paintGod(g)), out.filePath(QStringLiteral("visual/%1dis.bmp").arg(QLatin1String(godLook(g).name))));
}

} // namespace

// Gives other code the bare figure with its alpha, without mask or edge blending. Numbers outside
// 1 to 6 fall back to the first god here, before the default branch of paintGod() could turn them
// into the sixth.
QImage godFigure(int god) { return paintGod(god >= 1 && god <= 6 ? god : 1); }

} // namespace tvr::art

// Placed outside the namespace, hence the full name of the function. main() sorts the registered
// modules by name, so the position of this line has no influence on when the portraits are
// painted.
TVR_ART_MODULE(field_portraits, &tvr::art::makePortraits)
