// The battle's pictures: the eight battlefields (map/field1..8.bmp), the gods' attack and special-move
// cut-in sheets with their masks (battle/<god>2.bmp, <god>1.bmp), the six special-move backgrounds, and
// the battle window's design pictures (ui/battleform.png, the message bar, the border strips, the soldier
// icons of both sides, the balloon tails and the small pictures of the gods and bosses).
//
// The gods wear the looks of characters.md (colours from godLook). A cut-in shows the god's figure of the
// side-panel portrait (godFigure), leant for the pose over the power of the move, on a transparent ground;
// the frame is then split into picture and mask with a hard edge, since the game composes it with SRCERASE
// and SRCINVERT and knows no half-transparency.
#include "art.h"

#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace tvr::art {
namespace {

// Paints the pictures in memory and writes them as BMP and PNG files under the map, battle and ui
// folders. Control enters at makeBattleArt, which calls one builder per picture and saves what it
// returns. Scenes are filled pixel by pixel from noise, then drawn over with painter shapes, and
// the painter must be closed before the final dither reads the image. Cut-ins take another path:
// paintFrame layers power, figure and clouds on transparency, and sheetOf turns two such frames
// into one opaque sheet. Random generators are created from fixed seeds within each builder and
// passed by reference, so adding or moving one draw changes what comes after it in that picture.
constexpr double kPi = 3.14159265358979323846;

// ---------------------------------------------------------------- drawing helpers

struct Pen {
    // Held by reference: the painter must outlive this helper, and each call draws under whatever
    // transform and composition mode the painter has at that moment. Both fill and stroke leave
    // their own pen and brush set on it.
    QPainter& p;
    // A line colour with zero alpha means no outline at all, and the width is then ignored.
    // Callers pass QColor(0, 0, 0, 0) for inner shapes that should melt into the one below.
    void fill(const QPainterPath& path, const QBrush& b, const QColor& line = pal::ink, double w = 1.8)
    {
        p.setPen(line.alpha() ? QPen(line, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : QPen(Qt::NoPen));
        p.setBrush(b);
        p.drawPath(path);
    }
    void stroke(const QPainterPath& path, const QColor& c, double w)
    {
        p.setPen(QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The brush is cleared because drawPath would otherwise fill the area between the ends of
        // an open path with the brush left by an earlier fill.
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    // A limb or a shaft: an inked stroke with a coloured core.
    void limb(QPointF a, QPointF b, double w, const QColor& c)
    {
        QPainterPath path;
        path.moveTo(a);
        path.lineTo(b);
        // The ink goes first and 3.2 wider, so the colour laid on top leaves a rim of 1.6 on each
        // side.
        stroke(path, pal::ink, w + 3.2);
        stroke(path, c, w);
    }
};

// A pointed lock of hair (or flame tongue) from root r to tip t, w wide at the root, bending sideways.
QPainterPath lock(QPointF r, QPointF t, double w, double bend)
{
    const QPointF d = t - r;
    // The floor keeps the divisions below finite when root and tip coincide.
    const double len = std::max(1e-6, std::hypot(d.x(), d.y()));
    // Unit vector across the lock, the direction d turned a quarter. For a lock pointing straight
    // up, d = (0, -10) gives n = (1, 0), so a positive bend there pushes the middle to the right.
    const QPointF n(-d.y() / len, d.x() / len);
    QPainterPath path;
    path.moveTo(r + n * (w / 2));
    path.quadTo(r + d * 0.5 + n * (w / 2 + bend), t);
    // Both control points are shifted by the same bend and stay w apart, so bending curves the
    // lock sideways without making it fatter.
    path.quadTo(r + d * 0.5 + n * (-w / 2 + bend), r - n * (w / 2));
    path.closeSubpath();
    return path;
}

// The end points are in painter coordinates, not relative to the shape being filled. Colour
// changes only along the line from a to b, which is why callers can use any y for a left-to-right
// gradient; beyond the ends the end colours continue.
QLinearGradient grad(QPointF a, QPointF b, const QColor& ca, const QColor& cb)
{
    QLinearGradient g(a, b);
    g.setColorAt(0, ca);
    g.setColorAt(1, cb);
    return g;
}

// A many-pointed burst around c, radii alternating between r0 and r1.
QPainterPath burst(QPointF c, double r0, double r1, int points, double turn, Rng& rng)
{
    QPainterPath p;
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches together make 2 * points corners, each kPi / points apart. With 14
        // points that is 28 corners over the full turn.
        const double a = turn + kPi * i / points;
        // Even corners take r1 and odd ones r0, each with its own jitter, so a tip can reach about
        // 1.15 * r1. With a size of 95 that is about 109 pixels.
        const double r = (i % 2 ? r0 : r1) * rng.range(0.8, 1.15);
        const QPointF q = c + QPointF(std::cos(a) * r, std::sin(a) * r);
        if (i == 0)
            p.moveTo(q);
        else
            p.lineTo(q);
    }
    p.closeSubpath();
    return p;
}

// Element colours of each god's power: core, glow, deep.
struct Power {
    // Shapes are built from the outside in: deep for the outer layer or rim, glow for the middle,
    // core for the bright heart.
    QColor core, glow, deep;
};
// Gods are numbered from 1. The sixth has no case of its own, so any other number also gets the
// wind colours.
Power powerOf(int god)
{
    switch (god) {
    case 1: return { QColor(255, 252, 220), QColor(255, 214, 80), QColor(200, 120, 20) };   // light
    case 2: return { QColor(255, 246, 160), QColor(255, 140, 30), QColor(200, 30, 10) };    // fire
    case 3: return { QColor(220, 255, 190), QColor(110, 200, 80), QColor(110, 70, 30) };    // earth
    case 4: return { QColor(255, 255, 210), QColor(250, 230, 50), QColor(130, 50, 200) };   // thunder
    case 5: return { QColor(230, 250, 255), QColor(90, 190, 250), QColor(20, 70, 190) };    // water
    default: return { QColor(240, 255, 250), QColor(120, 230, 200), QColor(20, 130, 130) }; // wind
    }
}

// ---------------------------------------------------------------- the cut-in poses and powers

enum class Pose { Raise, Strike, Cast, Release };

// Builds the flame from three nested copies, at r, 0.72 r and 0.44 r, painted largest first so the
// brighter ones stay visible. Only the outermost has an ink line; outlines on the inner ones would
// cut the flame into separate pieces.
void drawFlame(Pen& d, QPointF c, double r, const Power& pw, Rng& rng)
{
    for (int layer = 0; layer < 3; ++layer) {
        const double s = r * (1.0 - 0.28 * layer);
        const QColor col = layer == 0 ? pw.deep : (layer == 1 ? pw.glow : pw.core);
        for (int i = 0; i < 5; ++i) {
            // Since y grows downward, -kPi / 2 points up. The five tongues fan out in steps of
            // 0.38 radians, up to 0.76 to either side before the jitter.
            const double a = -kPi / 2 + (i - 2) * 0.38 + rng.range(-0.1, 0.1);
            const QPointF tip = c + QPointF(std::cos(a) * s * 1.6, std::sin(a) * s * 1.6);
            d.fill(lock(c + QPointF(0, s * 0.3), tip, s * 0.9, rng.range(-0.2, 0.2) * s), col, layer == 0 ? pal::ink : QColor(0, 0, 0, 0));
        }
        // The ellipse is drawn after the tongues of its layer and covers their roots, joining them
        // into one body.
        d.fill(ellipsePath(c + QPointF(0, s * 0.25), s * 0.7, s * 0.6), col, layer == 0 ? pal::ink : QColor(0, 0, 0, 0));
    }
}

// A crescent slash from a to c bulging through b, in the god's power colours.
void drawSlash(Pen& d, QPointF a, QPointF b, QPointF c, double thick, const Power& pw)
{
    QPainterPath outer;
    outer.moveTo(a);
    outer.quadTo(b, c);
    const QPointF mid = (a + c) / 2;
    // Moves the control point of the return curve toward the middle of the chord: 0 would give no
    // thickness, 1 a straight back edge. For the blow in paintFrame, b = (30, 24) and mid = (177,
    // 132), so 0.22 gives a shift of about (32, 24) and a crescent about 20 pixels thick at its
    // middle.
    const QPointF inward = (mid - b) * (thick);
    outer.quadTo(b + inward, a);
    outer.closeSubpath();
    d.fill(outer, grad(a, c, pw.core, pw.glow), shade(pw.deep, 0.8), 2.2);
    QPainterPath inner;
    inner.moveTo(a);
    // The white gleam uses about a third of that shift, so it runs inside the crescent near the
    // bulging edge and meets it at both points.
    inner.quadTo(b + inward * 0.35, c);
    d.stroke(inner, QColor(255, 255, 255), 3);
}

// The power of a special move as it is unleashed behind the god.
void drawRelease(Pen& d, int god, QPointF c, double size, Rng& rng)
{
    const Power pw = powerOf(god);
    // The three bodies shrink from deep to glow to core and must be painted in this order, as each
    // covers the middle of the one before. The details for each god then go on top.
    d.fill(burst(c, size * 0.55, size, 14, rng.range(0, 1), rng), pw.deep);
    d.fill(burst(c, size * 0.45, size * 0.8, 12, rng.range(0, 1), rng), pw.glow, QColor(0, 0, 0, 0));
    d.fill(ellipsePath(c, size * 0.42, size * 0.42), pw.core, QColor(0, 0, 0, 0));
    switch (god) {
    case 2: // tongues of fire
        for (int i = 0; i < 9; ++i) {
            // Nine flames spread over the top of the burst, from 1.32 radians left of straight up
            // to 1.32 right of it, leaving the underside free.
            const double a = -kPi / 2 + (i - 4) * 0.33;
            drawFlame(d, c + QPointF(std::cos(a), std::sin(a)) * size * 0.75, size * 0.18, pw, rng);
        }
        break;
    case 3: // rocks thrown up by the quake
        for (int i = 0; i < 8; ++i) {
            const double a = rng.range(0, 2 * kPi);
            const QPointF q = c + QPointF(std::cos(a), std::sin(a)) * size * rng.range(0.6, 0.95);
            const double r = size * rng.range(0.07, 0.12);
            // An irregular five-cornered stone around q. The gradient runs from upper left to
            // lower right, so the light side matches the other rocks and trees.
            d.fill(polygonPath({ q + QPointF(-r, 0), q + QPointF(-r * 0.3, -r), q + QPointF(r, -r * 0.4), q + QPointF(r * 0.7, r * 0.8),
                          q + QPointF(-r * 0.6, r * 0.7) }),
                   grad(q - QPointF(r, r), q + QPointF(r, r), QColor(170, 130, 80), QColor(80, 55, 30)));
        }
        break;
    case 4: // bolts
        for (int i = 0; i < 6; ++i) {
            QPainterPath bolt;
            QPointF q = c;
            bolt.moveTo(q);
            const double a = rng.range(0, 2 * kPi);
            for (int s = 0; s < 5; ++s) {
                // Each step strays up to 0.7 radians from the bolt's own heading a, not from the
                // previous step, so the bolt zigzags but keeps travelling outward.
                q += QPointF(std::cos(a + rng.range(-0.7, 0.7)), std::sin(a + rng.range(-0.7, 0.7))) * size * 0.22;
                bolt.lineTo(q);
            }
            // The wide dark stroke comes first; the narrower core on the same path leaves a dark
            // edge of 2 pixels on each side.
            d.stroke(bolt, pw.deep, 7);
            d.stroke(bolt, pw.core, 3);
        }
        break;
    case 5: // rings of water
        for (int i = 0; i < 3; ++i) {
            QPainterPath ring = ellipsePath(c, size * (0.6 + 0.15 * i), size * (0.45 + 0.12 * i));
            d.stroke(ring, pw.deep, 6);
            d.stroke(ring, pw.core, 2.5);
        }
        break;
    case 6: // whirling wind
        for (int i = 0; i < 5; ++i) {
            QPainterPath arc;
            const double r = size * (0.5 + 0.1 * i);
            // Moving to the start of the arc first keeps arcTo from drawing a straight line from
            // the path's origin to it. Each larger arc starts 70 degrees further round and sweeps
            // 150, which gives the whirl.
            arc.arcMoveTo(QRectF(c.x() - r, c.y() - r * 0.7, 2 * r, 1.4 * r), i * 70.0);
            arc.arcTo(QRectF(c.x() - r, c.y() - r * 0.7, 2 * r, 1.4 * r), i * 70.0, 150);
            d.stroke(arc, pw.deep, 6);
            d.stroke(arc, pw.core, 2.5);
        }
        break;
    default: // rays of light
        for (int i = 0; i < 12; ++i) {
            // Twelve rays at 30 degree steps, turned by 0.1 radians so that none lies exactly
            // level or upright. They use no random numbers.
            const double a = i * kPi / 6 + 0.1;
            d.fill(lock(c, c + QPointF(std::cos(a), std::sin(a)) * size * 1.15, size * 0.12, 0), pw.core, pw.glow, 1.5);
        }
        break;
    }
}

// The cut-in frames stop short of the message bar, so a figure cut straight at the frame's lower edge would
// hang over the battlefield on a ruler line. Instead the god rises out of a bank of clouds: the figure is
// erased below `cut` across the span of its body and the clouds, scalloped above and below, hide the seam.
void cloudBank(QPainter& p, Pen& d, double left, double right, double cut, const Power& pw, Rng& rng)
{
    p.save();
    // Clear mode makes the covered pixels fully transparent whatever the brush colour. It must be
    // undone by the restore below, or the clouds would erase instead of paint.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    // The height of 400 simply reaches past the bottom of the frame, where drawing is clipped.
    // Anything already painted in this strip goes too, including the power behind the god, not
    // just the figure.
    p.fillRect(QRectF(left - 4, cut, right - left + 8, 400), Qt::transparent);
    p.restore();
    const QColor light = mix(QColor(255, 255, 255), pw.glow, 0.12);
    const QColor dark = mix(QColor(200, 210, 232), pw.deep, 0.25);
    QPainterPath back, front;
    // A lower row for depth, then the front row whose tops cover the seam.
    for (double x = left + 8; x < right - 2; x += 18) {
        const double r = rng.range(13, 17);
        // The puffs are merged into one path before filling, so the ink follows the outside of the
        // whole bank and does not cross it at each overlap.
        back = back.united(ellipsePath(QPointF(x + rng.range(-3, 3), cut + 8 + rng.range(-2, 2)), r * 1.2, r * 0.8));
    }
    for (double x = left + 14; x < right - 8; x += 22) {
        const double r = rng.range(15, 20);
        // Puff centres are at most 28 apart and each puff reaches at least 17 to either side, so
        // neighbours overlap. Even midway between two of them the top stays some 7 pixels above
        // the cut, which is what keeps the seam hidden; widening the step or shrinking the radius
        // can expose it.
        front = front.united(ellipsePath(QPointF(x + rng.range(-3, 3), cut - 2 + rng.range(-3, 2)), r * 1.15, r * 0.85));
    }
    d.fill(back, grad(QPointF(0, cut - 8), QPointF(0, cut + 20), mix(light, dark, 0.45), dark));
    d.fill(front, grad(QPointF(0, cut - 20), QPointF(0, cut + 14), light, mix(light, dark, 0.7)));
    // Soft highlights on the upper puffs.
    for (double x = left + 20; x < right - 14; x += 44) {
        QPainterPath glint = ellipsePath(QPointF(x, cut - 11), 7, 2.5);
        d.fill(glint, QColor(255, 255, 255), QColor(0, 0, 0, 0));
    }
}

// One god in one pose on a transparent image of the frame's size. The god is the figure of the side-panel
// portrait, in the same line and shading, placed and leant for the pose over the power of the move.
QImage paintFrame(int god, Pose pose, QSize size)
{
    const Power pw = powerOf(god);
    // The pose number is worked into the seed (Raise adds 0, Strike 977, Cast 1954, Release 2931),
    // so one god's four frames do not repeat the same scatter.
    Rng rng(seedFor(godLook(god).name) + std::uint64_t(pose) * 977);
    QImage img = newSprite(size.width(), size.height());
    QPainter p;
    beginPainter(p, img, true);
    Pen d { p };
    const bool attack = pose == Pose::Raise || pose == Pose::Strike;
    // Where the head goes, the figure's scale and its lean (degrees; the god faces the enemy on the left).
    const QPointF h = pose == Pose::Raise ? QPointF(235, 100) : pose == Pose::Strike ? QPointF(200, 108) : QPointF(100, 96);
    // The water goddess holds her orb low: in the attack frames she is drawn smaller, so it shows above the clouds.
    const double scale = attack ? (god == 5 ? 0.8 : 1.0) : 0.85;
    // A negative angle turns counter-clockwise on screen. As the turn is about the head, -13
    // swings the body out to the right behind it, so the god dives toward the left.
    const double lean = pose == Pose::Raise ? 3 : pose == Pose::Strike ? -13 : 0;
    const double R = attack ? 30.0 : 24.0; // the size of the powers around the god
    // The calls apply to a point in reverse order: the figure's head at (90, 80) is first moved to
    // the origin, then scaled, turned, and last carried to h. That point therefore lands exactly
    // on h for every lean and scale.
    QTransform place;
    place.translate(h.x(), h.y());
    place.rotate(lean);
    place.scale(scale, scale);
    place.translate(-90, -80);

    // Behind the figure: the power of the move or the trail of the blow.
    if (pose == Pose::Cast) {
        // The largest ring is drawn first. Its radii are about 110 by 115 around a centre 43
        // pixels below the head, wider than the frame, so its sides are cut off.
        for (int i = 3; i >= 1; --i) {
            QPainterPath ring = ellipsePath(h + QPointF(0, 1.8 * R), R * (1.9 + 0.9 * i), R * (2.1 + 0.9 * i));
            d.stroke(ring, i % 2 ? pw.glow : pw.deep, 5);
        }
        for (int i = 0; i < 14; ++i) {
            // The larger margin at the bottom keeps the stars above the strip that the clouds will
            // take.
            const QPointF q(rng.range(10, size.width() - 10), rng.range(10, size.height() - 40));
            const double r = rng.range(3, 6);
            // A four-pointed star from eight corners, with tips at 2 r and notches at 0.5 r on
            // both axes. With r = 4 the tips reach 8 pixels from the centre.
            d.fill(polygonPath({ q + QPointF(0, -r * 2), q + QPointF(r * 0.5, -r * 0.5), q + QPointF(r * 2, 0), q + QPointF(r * 0.5, r * 0.5),
                          q + QPointF(0, r * 2), q + QPointF(-r * 0.5, r * 0.5), q + QPointF(-r * 2, 0), q + QPointF(-r * 0.5, -r * 0.5) }),
                   pw.core, pw.glow, 1.2);
        }
    } else if (pose == Pose::Release) {
        drawRelease(d, god, h + QPointF(0, 1.6 * R), 95, rng);
    } else if (pose == Pose::Strike) {
        // Speed lines of the leap, and for the armed gods the crescent of the blow.
        for (int i = 0; i < 9; ++i) {
            const double y = rng.range(30, size.height() - 30);
            // The lines start behind the god and are 40 to 80 long, so some run off the right edge
            // at 350.
            const double x0 = rng.range(260, 300);
            QPainterPath line;
            line.moveTo(x0, y);
            line.lineTo(x0 + rng.range(40, 80), y);
            d.stroke(line, pal::ink, 4.5);
            d.stroke(line, QColor(255, 255, 255), 2.2);
        }
        // Gods 2 and 5 get no crescent here; their blast is painted further down, after the
        // figure, because it has to lie in front of it.
        if (god != 2 && god != 5)
            drawSlash(d, QPointF(330, 14), QPointF(30, 24), QPointF(24, 250), 0.22, pw);
    }

    // Save and restore confine the lean to the figure. What is drawn afterwards is again in plain
    // frame coordinates.
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.setTransform(place);
    p.drawImage(0, 0, godFigure(god));
    p.restore();

    if (pose == Pose::Strike && (god == 2 || god == 5)) {
        // A blast thrown to the left from the flame in her hand (dish) or from the orb (nal).
        const QPointF hand = place.map(god == 2 ? QPointF(44, 100) : QPointF(84, 204));
        QPainterPath stream;
        // The stream leaves the hand 0.7 R high, 21 pixels, and opens to about 116 at the left,
        // where its front bulges slightly past the frame's edge.
        stream.moveTo(hand + QPointF(0, -0.35 * R));
        stream.cubicTo(QPointF(hand.x() - 60, hand.y() - 40), QPointF(60, hand.y() - 80), QPointF(4, hand.y() - 56));
        stream.quadTo(QPointF(-10, hand.y() + 10), QPointF(10, hand.y() + 60));
        stream.cubicTo(QPointF(60, hand.y() + 50), QPointF(hand.x() - 60, hand.y() + 30), hand + QPointF(0, 0.35 * R));
        stream.closeSubpath();
        d.fill(stream, grad(hand, QPointF(0, hand.y()), pw.glow, pw.deep), shade(pw.deep, 0.6), 2.5);
        QPainterPath core;
        core.moveTo(hand);
        core.cubicTo(QPointF(hand.x() - 50, hand.y() - 10), QPointF(70, hand.y() - 30), QPointF(16, hand.y()));
        d.stroke(core, pw.core, 9);
        // A generator of its own with a fixed seed gives both gods the same burst shape and takes
        // no numbers from the frame's main sequence.
        Rng sparks(seedFor("blast"));
        d.fill(burst(QPointF(34, hand.y() + 2), 30, 62, 11, 0.3, sparks), pw.glow, shade(pw.deep, 0.6), 2);
        d.fill(burst(QPointF(34, hand.y() + 2), 18, 36, 9, 0.1, sparks), pw.core, QColor(0, 0, 0, 0));
        if (god == 2)
            drawFlame(d, QPointF(60, hand.y()), 34, pw, rng);
        else
            for (int i = 0; i < 5; ++i)
                d.fill(ellipsePath(QPointF(rng.range(20, 110), hand.y() + rng.range(-40, 40)), 6, 6), pw.core, pw.deep, 1.5);
    }

    // The clouds span the figure where it is cut.
    const double cut = size.height() - 30;
    // mapRect returns the upright box around the turned figure, so a leaning god gets a wider span
    // than a straight one.
    const QRectF body = place.mapRect(QRectF(0, 0, 180, 390));
    // This comes last because it erases as well as paints. The span is drawn in by 10 at each side
    // and held 6 pixels inside the frame. In the Cast pose the figure covers x = 23.5 to 176.5, so
    // the clouds run from 33.5 to 166.5.
    cloudBank(p, d, std::max(6.0, body.left() + 10), std::min(size.width() - 6.0, body.right() - 10), cut, pw, rng);
    p.end();
    return img;
}

// Two frames side by side with each frame's mask below its picture, as the game reads the sheets.
QImage sheetOf(const QImage& f1, const QImage& f2)
{
    // The layout is taken from the first frame alone, so both frames must have the same size. Two
    // 350 by 270 frames give a 700 by 540 sheet, with pictures at (0, 0) and (350, 0) and masks at
    // (0, 270) and (350, 270).
    const int w = f1.width(), h = f1.height();
    QImage sheet(2 * w, 2 * h, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    int x = 0;
    for (const QImage* f : { &f1, &f2 }) {
        QImage pic, mask;
        figureAndMask(*f, pic, mask);
        p.drawImage(x, 0, pic);
        p.drawImage(x, h, mask);
        x += w;
    }
    p.end();
    return sheet;
}

// ---------------------------------------------------------------- battlefields

constexpr int kW = 540, kH = 408, kHorizon = 104;

void sky(QImage& img, const QColor& top, const QColor& bottom, std::uint32_t seed, double clouds)
{
    // Four rows are painted beyond the horizon, so no black of the fresh image shows through at
    // the join. Whatever is painted next covers them.
    for (int y = 0; y < kHorizon + 4; ++y)
        for (int x = 0; x < kW; ++x) {
            QColor c = mix(top, bottom, double(y) / kHorizon);
            // The larger factor on y squeezes the noise vertically, which makes the clouds long
            // and flat.
            const double n = fbm(x * 1.0, y * 2.6, 90, 4, seed);
            // Noise up to 0.55 is clear sky. With n = 0.7 and clouds = 1 the cover is 0.45, and
            // the next line makes the pixel about 38 percent white.
            const double cl = std::clamp((n - 0.55) * 3.0, 0.0, 1.0) * clouds;
            c = mix(c, QColor(255, 255, 255), cl * 0.85);
            img.setPixel(x, y, c.rgb());
        }
}

// A ridge of hills or mountains along the horizon.
void ridge(QImage& img, double base, double height, double scale, const QColor& c, const QColor& top, std::uint32_t seed,
           double snow = 0)
{
    for (int x = 0; x < kW; ++x) {
        // Sampling along row 0 gives one height per column, which forms the crest line. A smaller
        // scale makes it more ragged.
        const double hgt = height * fbm(x, 0, scale, 4, seed);
        const int y0 = int(base - hgt);
        // Starts no higher than row 0, since a tall ridge could otherwise leave the image, and
        // goes one row beyond the base to close the join with what lies below.
        for (int y = std::max(0, y0); y < int(base) + 2 && y < kH; ++y) {
            // Shaded by the height above the base, the same on every column, so no column stands out.
            const double t = (y - (base - height)) / std::max(1.0, height);
            QColor col = mix(top, c, std::clamp(t, 0.0, 1.0));
            // Snow lies above a fixed level, roughened by the noise, so low crests get none. With
            // snow = 0.35 on the 95 high range the level is about row 42, and the noise can lower
            // it by up to 10 rows.
            if (snow > 0 && t < snow + 0.1 * fbm(x, y, 6, 2, seed + 5))
                col = mix(QColor(240, 244, 255), QColor(180, 190, 220), fbm(x, y, 5, 2, seed + 9));
            // light from the left on the slopes
            // Rock and scrub texture; shading by the slope of the noise would stand in vertical bands.
            col = shade(col, 0.88 + 0.24 * fbm(x * 0.7, y * 1.6, 9, 3, seed + 21));
            img.setPixel(x, y, col.rgb());
        }
    }
}

// The ground from the horizon to the bottom, far colour to near colour, with a noise texture.
void ground(QImage& img, const QColor& far, const QColor& near, const QColor& spot, std::uint32_t seed, double grain = 0.35)
{
    for (int y = kHorizon; y < kH; ++y) {
        const double t = double(y - kHorizon) / (kH - kHorizon);
        const double depth = 0.25 + 1.6 * t; // nearer rows show the texture larger
        for (int x = 0; x < kW; ++x) {
            // The power below 1 brings in the near colour sooner: halfway down, t = 0.5 already
            // gives 0.57 of it.
            QColor c = mix(far, near, std::pow(t, 0.8));
            // Dividing by a small depth packs the noise tightly. At the horizon depth is 0.25, so
            // features are a quarter of their nominal width; at the bottom it nears 1.85 and they
            // are almost twice as wide.
            const double n = fbm(x / depth, y / (depth * 0.7), 22, 4, seed);
            // Patches begin where the noise passes 0.45. With the default grain and n = 0.7 the
            // spot colour takes 0.5 * 0.56, or 28 percent.
            c = mix(c, spot, std::clamp((n - 0.45) * 2.0, 0.0, 1.0) * grain * 1.6);
            c = shade(c, 0.92 + 0.16 * fbm(x / depth, y / (depth * 0.7), 4, 2, seed + 77));
            img.setPixel(x, y, c.rgb());
        }
    }
}

void tufts(QPainter& p, Rng& rng, int n, const QColor& a, const QColor& b)
{
    for (int i = 0; i < n; ++i) {
        const double y = rng.range(kHorizon + 6, kH);
        const double t = (y - kHorizon) / (kH - kHorizon);
        const double x = rng.range(0, kW);
        // Blades grow from 2 near the horizon to 8 at the bottom edge, keeping the tufts in scale
        // with their distance.
        const double s = 2 + 6 * t;
        for (int k = -2; k <= 2; ++k) {
            // The remainder for k = -1 is -1, which still counts as true, so the two odd blades
            // take colour a and the three even ones colour b.
            p.setPen(QPen(k % 2 ? a : b, 1 + t));
            p.drawLine(QPointF(x + k * s * 0.3, y), QPointF(x + k * s * 0.6, y - s * rng.range(0.8, 1.4)));
        }
    }
}

// The tree stands with its foot at base and grows upward with s. A leafy one reaches about 1.8 s
// and a pine about 2.15 s, so s is not the full height.
void tree(QPainter& p, double x, double base, double s, const QColor& leaf, Rng& rng, bool pine = false)
{
    Pen d { p };
    d.limb(QPointF(x, base), QPointF(x, base - s * 0.9), s * 0.16, QColor(90, 60, 36));
    if (pine) {
        for (int i = 0; i < 3; ++i) {
            // The tiers are stacked from the bottom up, narrowing from 0.55 s to 0.31 s at each
            // side. Each begins below the tip of the one before and overlaps it. Pines draw
            // nothing from rng.
            const double y = base - s * (0.5 + 0.45 * i);
            d.fill(polygonPath({ QPointF(x - s * (0.55 - 0.12 * i), y), QPointF(x, y - s * 0.75), QPointF(x + s * (0.55 - 0.12 * i), y) }),
                   grad(QPointF(x - s, y), QPointF(x + s, y), shade(leaf, 1.25), shade(leaf, 0.6)), pal::ink, 1.2);
        }
        return;
    }
    for (int i = 0; i < 5; ++i) {
        const QPointF c(x + rng.range(-0.35, 0.35) * s, base - s * rng.range(0.95, 1.45));
        // The centre of the gradient sits up and to the left of the crown, so the light comes from
        // the same side as on pines and rocks.
        QRadialGradient g(c + QPointF(-s * 0.15, -s * 0.15), s * 0.5);
        g.setColorAt(0, shade(leaf, 1.35));
        g.setColorAt(1, shade(leaf, 0.65));
        d.fill(ellipsePath(c, s * 0.42, s * 0.36), g, pal::ink, 1.2);
    }
}

// The point (x, y) is the middle of the flat underside, not the centre: the stone is 2 s wide and
// rises s above y.
void rock(QPainter& p, double x, double y, double s, const QColor& c)
{
    Pen d { p };
    d.fill(polygonPath({ QPointF(x - s, y), QPointF(x - s * 0.7, y - s * 0.7), QPointF(x, y - s), QPointF(x + s * 0.8, y - s * 0.55),
                  QPointF(x + s, y) }),
           grad(QPointF(x - s, y - s), QPointF(x + s, y), shade(c, 1.35), shade(c, 0.6)), pal::ink, 1.2);
}

QImage battlefield(int n)
{
    QImage img = newImage(kW, kH, Qt::black);
    // Fields lie 131 apart in seed, more than the offsets added below for each layer, the largest
    // being 80 inside ground. Layers of different fields therefore do not start from the same
    // noise seed.
    const std::uint32_t seed = std::uint32_t(seedFor("battlefield") + std::uint64_t(n) * 131);
    Rng rng(seed);
    QPainter p;
    // Each case paints from far to near, since nothing is sorted by depth. The noise loops write
    // straight into the image and run while no painter is open on it.
    switch (n) {
    case 1: // grassland
        sky(img, QColor(70, 130, 220), QColor(190, 220, 250), seed, 1.0);
        ridge(img, kHorizon, 34, 80, QColor(70, 120, 80), QColor(120, 160, 140), seed + 1);
        ridge(img, kHorizon, 16, 45, QColor(60, 130, 50), QColor(100, 160, 80), seed + 2);
        ground(img, QColor(110, 170, 70), QColor(50, 120, 30), QColor(140, 190, 80), seed + 3);
        beginPainter(p, img, true);
        for (int i = 0; i < 6; ++i)
            tree(p, rng.range(20, 520), kHorizon + 2, rng.range(12, 18), QColor(50, 120, 50), rng);
        tufts(p, rng, 260, QColor(40, 100, 30), QColor(120, 180, 70));
        break;
    case 2: { // a stone bridge over a river
        sky(img, QColor(80, 140, 220), QColor(200, 225, 250), seed, 0.8);
        ridge(img, 70, 22, 60, QColor(60, 110, 60), QColor(110, 150, 110), seed + 1);
        // The river overwrites the sky below row 70, where the hills end. Its last 12 rows are in
        // turn covered by the deck starting at 138.
        for (int y = 70; y < 150; ++y)
            for (int x = 0; x < kW; ++x) {
                const double w = fbm(x * 0.6, y * 3.0, 20, 3, seed + 4);
                QColor c = mix(QColor(70, 130, 190), QColor(30, 70, 140), double(y - 70) / 80);
                if (w > 0.66)
                    c = mix(c, QColor(220, 240, 255), (w - 0.66) * 3);
                img.setPixel(x, y, c.rgb());
            }
        // The deck of the bridge: stone slabs in rows that widen toward the viewer, with staggered joints.
        {
            // Row tops follow 138, 145, 155, 168 and so on, as each row is 3 pixels taller than
            // the last. The inner loop stops at kH because the final row runs past the bottom.
            int rowTop = 138, row = 0;
            while (rowTop < kH) {
                const int rowH = 7 + row * 3;
                const double slab = 40 + row * 14;
                for (int y = rowTop; y < std::min(kH, rowTop + rowH); ++y)
                    for (int x = 0; x < kW; ++x) {
                        // Stretches the row about x = 270 and shifts odd rows by half a slab. The
                        // added 8 slabs keep u positive: fmod of a negative value is negative,
                        // which would pass the joint test below and darken whole stretches of
                        // stone.
                        const double u = (x - 270) * (1.0 + row * 0.04) + 270 + (row % 2) * slab / 2 + 8 * slab;
                        const bool joint = y == rowTop || std::fmod(u, slab) < 1.5;
                        QColor c = mix(QColor(176, 166, 146), QColor(130, 120, 104), double(y - 138) / (kH - 138));
                        // The row number goes into the seed so the stone texture does not run on
                        // unbroken from one row of slabs to the next.
                        c = shade(c, 0.86 + 0.26 * fbm(x, y, 9, 3, seed + 7 + std::uint32_t(row)));
                        if (joint)
                            c = shade(c, 0.55);
                        else if (y == rowTop + 1)
                            c = shade(c, 1.12);
                        img.setPixel(x, y, c.rgb());
                    }
                rowTop += rowH;
                ++row;
            }
        }
        beginPainter(p, img, true);
        {
            Pen d { p };
            // The low wall spans rows 124 to 140 and so hides the line where the river meets the
            // deck at 138. Its ends lie outside the image, so no outline shows at the sides.
            d.fill(polygonPath({ QPointF(-5, 124), QPointF(545, 124), QPointF(545, 140), QPointF(-5, 140) }),
                   grad(QPointF(0, 124), QPointF(0, 140), QColor(200, 190, 170), QColor(120, 110, 95)), pal::ink, 1.5);
            for (int x = 12; x < kW; x += 44)
                d.fill(polygonPath({ QPointF(x, 112), QPointF(x + 14, 112), QPointF(x + 14, 140), QPointF(x, 140) }),
                       grad(QPointF(x, 0), QPointF(x + 14, 0), QColor(210, 200, 180), QColor(130, 120, 100)), pal::ink, 1.2);
        }
        for (int i = 0; i < 4; ++i)
            tree(p, rng.range(20, 520), 72, rng.range(10, 14), QColor(50, 110, 50), rng);
        break;
    }
    case 3: // wasteland
        sky(img, QColor(120, 70, 80), QColor(240, 170, 110), seed, 0.5);
        ridge(img, kHorizon, 40, 60, QColor(120, 70, 50), QColor(170, 110, 80), seed + 1);
        ground(img, QColor(190, 130, 80), QColor(120, 70, 40), QColor(90, 50, 30), seed + 3, 0.5);
        beginPainter(p, img, true);
        p.setPen(QPen(QColor(70, 35, 20), 1.4));
        for (int i = 0; i < 40; ++i) { // cracks
            QPointF q(rng.range(0, kW), rng.range(kHorizon + 10, kH));
            for (int s = 0; s < 5; ++s) {
                // A crack may wander 14 to either side but only 4 up or 6 down per step, which
                // keeps it flat as seen along the ground.
                const QPointF nq = q + QPointF(rng.range(-14, 14), rng.range(-4, 6));
                p.drawLine(q, nq);
                q = nq;
            }
        }
        for (int i = 0; i < 4; ++i) { // dead trees
            const double x = rng.range(20, 520), y = kHorizon + rng.range(4, 20);
            Pen d { p };
            d.limb(QPointF(x, y), QPointF(x + 2, y - 26), 3, QColor(60, 40, 30));
            d.limb(QPointF(x + 1, y - 16), QPointF(x - 9, y - 26), 2, QColor(60, 40, 30));
            d.limb(QPointF(x + 2, y - 20), QPointF(x + 11, y - 30), 2, QColor(60, 40, 30));
        }
        for (int i = 0; i < 14; ++i) {
            // The depth is chosen first because the size of the stone follows from it, from just
            // over 3 near the horizon to about 10 at the bottom.
            const double y = rng.range(kHorizon + 8, kH);
            rock(p, rng.range(0, kW), y, 3 + 10 * (y - kHorizon) / kH, QColor(140, 90, 60));
        }
        break;
    case 4: // mountains
        sky(img, QColor(60, 110, 200), QColor(180, 210, 245), seed, 0.7);
        // The high snowy range must precede the lower one, which then covers its foot.
        ridge(img, kHorizon, 95, 110, QColor(90, 90, 110), QColor(150, 150, 170), seed + 1, 0.35);
        ridge(img, kHorizon, 40, 50, QColor(100, 90, 80), QColor(140, 130, 120), seed + 2);
        ground(img, QColor(140, 130, 110), QColor(90, 80, 70), QColor(110, 130, 80), seed + 3, 0.5);
        beginPainter(p, img, true);
        for (int i = 0; i < 24; ++i) {
            const double y = rng.range(kHorizon + 6, kH);
            rock(p, rng.range(0, kW), y, 3 + 14 * (y - kHorizon) / kH, QColor(130, 125, 120));
        }
        tufts(p, rng, 80, QColor(70, 90, 50), QColor(120, 140, 70));
        break;
    case 5: { // meadow by the shore
        sky(img, QColor(90, 160, 235), QColor(210, 235, 255), seed, 0.9);
        // The sea takes the sky's place from row 78. From row 104 on the ground call below
        // replaces it, so sea and land meet at the horizon line.
        for (int y = 78; y < kHorizon + 6; ++y)
            for (int x = 0; x < kW; ++x) {
                QColor c = mix(QColor(40, 110, 190), QColor(70, 160, 210), double(y - 78) / 26);
                if (fbm(x * 0.5, y * 4, 14, 2, seed + 6) > 0.7)
                    c = QColor(230, 245, 255);
                img.setPixel(x, y, c.rgb());
            }
        ground(img, QColor(230, 210, 150), QColor(90, 170, 60), QColor(150, 210, 90), seed + 3, 0.4);
        // Laid over the finished ground. Its depth varies by column from 14 to at most 24 rows,
        // which makes the uneven edge, so 30 rows are enough to look at.
        for (int y = kHorizon; y < kHorizon + 30; ++y) // sand along the water
            for (int x = 0; x < kW; ++x)
                if (y - kHorizon < 14 + 10 * fbm(x, 0, 40, 2, seed + 8))
                    img.setPixel(x, y, mix(QColor(240, 225, 170), QColor(210, 190, 130), fbm(x, y, 4, 2, seed)).rgb());
        beginPainter(p, img, true);
        tufts(p, rng, 200, QColor(60, 140, 40), QColor(150, 210, 90));
        for (int i = 0; i < 160; ++i) { // flowers
            // Flowers begin 30 rows below the horizon, clear of the sand.
            const double y = rng.range(kHorizon + 30, kH);
            const double s = 1 + 2.5 * (y - kHorizon) / kH;
            static const QColor petals[] = { { 255, 250, 250 }, { 255, 220, 60 }, { 250, 120, 160 }, { 170, 140, 255 } };
            p.setPen(Qt::NoPen);
            p.setBrush(petals[rng.irange(0, 3)]);
            p.drawEllipse(QPointF(rng.range(0, kW), y), s, s);
        }
        break;
    }
    case 6: { // the castle's courtyard, under a red sky of the demons
        sky(img, QColor(40, 10, 40), QColor(170, 60, 60), seed, 0.4);
        beginPainter(p, img, true);
        {
            Pen d { p };
            // One vertical gradient in image coordinates is shared by the wall and its
            // battlements, so their shading runs on without a step.
            const QBrush wall = grad(QPointF(0, 20), QPointF(0, 130), QColor(120, 110, 120), QColor(60, 55, 66));
            d.fill(polygonPath({ QPointF(-5, 56), QPointF(545, 56), QPointF(545, 132), QPointF(-5, 132) }), wall, pal::ink, 1.5);
            // Each battlement reaches down to row 57, one past the top of the wall at 56, leaving
            // no gap between them.
            for (int x = -5; x < kW; x += 26)
                d.fill(polygonPath({ QPointF(x, 46), QPointF(x + 14, 46), QPointF(x + 14, 57), QPointF(x, 57) }), wall, pal::ink, 1.2);
            for (double tx : { 60.0, 270.0, 480.0 }) {
                d.fill(polygonPath({ QPointF(tx - 26, 132), QPointF(tx - 26, 16), QPointF(tx + 26, 16), QPointF(tx + 26, 132) }),
                       grad(QPointF(tx - 26, 0), QPointF(tx + 26, 0), QColor(140, 130, 140), QColor(60, 55, 66)), pal::ink, 1.5);
                d.fill(polygonPath({ QPointF(tx - 32, 18), QPointF(tx, -30), QPointF(tx + 32, 18) }),
                       grad(QPointF(tx - 30, 0), QPointF(tx + 30, 0), QColor(200, 50, 50), QColor(100, 16, 26)), pal::ink, 1.5);
                d.fill(polygonPath({ QPointF(tx - 7, 70), QPointF(tx - 7, 52), QPointF(tx, 44), QPointF(tx + 7, 52), QPointF(tx + 7, 70) }),
                       QColor(255, 200, 80), pal::ink, 1.2);
            }
            // the gate
            d.fill(polygonPath({ QPointF(160, 132), QPointF(160, 92), QPointF(190, 72), QPointF(220, 92), QPointF(220, 132) }),
                   QColor(30, 16, 20), pal::ink, 1.5);
        }
        // The walls needed the painter first, since the paving must cover their feet. It is closed
        // here before the loop writes pixels directly, and the paving begins at row 130, two rows
        // above the wall's lower edge.
        p.end();
        for (int y = 130; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const double t = double(y - 130) / (kH - 130);
                const double cw = 30 + 60 * t, ch = 8 + 26 * t;
                // Bends the distance below the wall and divides it by a stone height that itself
                // grows with t. At y = 230, yy is about 178 and ch about 17.4, so row is 10, an
                // even row without the half-stone shift.
                const double yy = std::pow((y - 130) / 10.0, 1.25) * 10;
                const int row = int(yy / ch);
                // The last term keeps u above zero at the left edge, as fmod would otherwise
                // return negative remainders and mark them as joints.
                const double u = x + (row % 2) * cw / 2 + (x - 270) * 0.2 * t + 4 * cw;
                const bool joint = std::fmod(u, cw) < 1.5 || std::fmod(yy, ch) < 1.2;
                QColor c = mix(QColor(130, 120, 126), QColor(88, 80, 90), t);
                c = shade(c, 0.85 + 0.3 * fbm(x, y, 7, 3, seed + 7));
                if (joint)
                    c = shade(c, 0.55);
                img.setPixel(x, y, c.rgb());
            }
        beginPainter(p, img, true);
        break;
    }
    case 7: { // a road across the fields
        sky(img, QColor(80, 140, 225), QColor(200, 225, 250), seed, 1.0);
        ridge(img, kHorizon, 26, 70, QColor(70, 120, 80), QColor(120, 160, 140), seed + 1);
        ground(img, QColor(120, 175, 75), QColor(60, 125, 35), QColor(150, 195, 90), seed + 3);
        for (int y = kHorizon; y < kH; ++y) { // the road runs from the horizon into the foreground
            const double t = double(y - kHorizon) / (kH - kHorizon);
            // The middle of the road starts at 300, swings left to 240 about seven tenths of the
            // way down and returns to about 252 at the bottom, while the half width grows from 8
            // to 158.
            const double cx = 300 - 60 * std::sin(t * 2.2);
            const double half = 8 + 150 * t;
            for (int x = int(cx - half); x < int(cx + half); ++x)
                if (x >= 0 && x < kW) {
                    QColor c = mix(QColor(200, 170, 120), QColor(160, 120, 80), t);
                    c = shade(c, 0.85 + 0.3 * fbm(x, y, 5, 3, seed + 9));
                    // The darker border widens with nearness, from 3 pixels at the horizon to 7 at
                    // the bottom.
                    if (std::abs(x - cx) > half - 3 - 4 * t)
                        c = shade(c, 0.75);
                    img.setPixel(x, y, c.rgb());
                }
        }
        beginPainter(p, img, true);
        tufts(p, rng, 160, QColor(40, 100, 30), QColor(120, 180, 70));
        {
            Pen d { p };
            for (int i = 0; i < 7; ++i) { // fence posts along the road
                const double t = 0.1 + i * 0.13;
                const double y = kHorizon + t * (kH - kHorizon);
                // Repeats the road's own centre and half width from the loop above, then steps
                // further left, so the two must be changed together. At t = 0.49 the road's edge
                // is near 166 and the post stands near 142.
                const double x = 300 - 60 * std::sin(t * 2.2) - (8 + 150 * t) - 14 - 20 * t;
                d.limb(QPointF(x, y), QPointF(x, y - 10 - 30 * t), 2 + 4 * t, QColor(130, 90, 50));
            }
        }
        for (int i = 0; i < 5; ++i)
            tree(p, rng.range(380, 530), kHorizon + 2, rng.range(12, 18), QColor(50, 120, 50), rng);
        break;
    }
    default: { // forest
        sky(img, QColor(90, 150, 200), QColor(190, 220, 230), seed, 0.3);
        // The small scale of 26 against a height of 80 gives a jagged line that reads as distant
        // treetops.
        ridge(img, kHorizon, 80, 26, QColor(24, 60, 30), QColor(50, 100, 50), seed + 1);
        ground(img, QColor(60, 100, 40), QColor(30, 60, 24), QColor(80, 120, 50), seed + 3, 0.5);
        beginPainter(p, img, true);
        // Rows run from back to front, with feet at 110, 118 and 126 and sizes 26, 36 and 46, so
        // nearer and lighter trees cover the ones behind.
        for (int row = 0; row < 3; ++row)
            for (int i = 0; i < 16; ++i) {
                const double x = rng.range(-10, 550);
                const double s = 26 + row * 10;
                tree(p, x, kHorizon + 6 + row * 8, s, mix(QColor(30, 80, 40), QColor(60, 120, 50), row / 2.0), rng, rng.chance(0.4));
            }
        {
            Pen d { p };
            for (int i = 0; i < 10; ++i) { // ferns on the floor
                const double x = rng.range(0, kW), y = rng.range(kHorizon + 40, kH);
                const double s = 6 + 16 * (y - kHorizon) / kH;
                // Seven fronds per fern; the outer ones lean further out and are shorter, from 1.1
                // s in the middle to 0.74 s at the sides.
                for (int k = -3; k <= 3; ++k)
                    d.fill(lock(QPointF(x, y), QPointF(x + k * s * 0.5, y - s * (1.1 - std::abs(k) * 0.12)), s * 0.3, k * 0.5),
                           QColor(60, 130, 50), QColor(20, 50, 20), 1);
            }
        }
        tufts(p, rng, 120, QColor(30, 70, 24), QColor(80, 130, 50));
        break;
    }
    }
    // Drawing has to be finished before the dither works on the pixels.
    if (p.isActive())
        p.end();
    orderedDither(img, 24);
    return img;
}

// ---------------------------------------------------------------- special-move backgrounds

QImage specialBack(int god)
{
    const Power pw = powerOf(god);
    const std::uint32_t seed = std::uint32_t(seedFor("special") + std::uint64_t(god) * 53);
    QImage img = newImage(kW, kH, Qt::black);
    // The centre of the rays, glow and whirl lies right of the middle, at (420, 170).
    const QPointF c(420, 170);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const double dx = x - c.x(), dy = y - c.y();
            // Distance is scaled so that 1 is reached at the left edge level with the centre. The
            // far lower corner comes to about 1.15, so r is not limited to 1.
            const double r = std::hypot(dx, dy) / 420.0;
            // The angle jumps from kPi to -kPi straight left of the centre. The sines below
            // multiply it by whole numbers, 18 and 3, so the pattern still meets there; a fraction
            // would leave a visible seam.
            const double a = std::atan2(dy, dx);
            double v = 0;
            QColor col;
            switch (god) {
            case 1: // rays of light from behind the god
                v = 0.5 + 0.5 * std::sin(a * 18 + fbm(r * 80, 0, 10, 2, seed) * 2);
                col = mix(mix(pw.core, pw.glow, r * 1.4), QColor(40, 30, 80), std::clamp(r - 0.1, 0.0, 1.0));
                col = mix(col, pw.core, v * 0.35 * (1 - r));
                break;
            case 2: { // rising flames
                // The amount taken from the noise grows to 0.6 at the bottom, so the brighter
                // colours gather toward the top.
                const double f = fbm(x, y * 0.6 + 0, 40, 5, seed) - (y / double(kH)) * 0.6;
                // Three ramps on the same value, each starting later than the last. With f = 0.3
                // the deep colour is at 0.96, the glow at 0.75 and the core at 0.2.
                col = mix(QColor(40, 0, 0), pw.deep, std::clamp(f * 2.2 + 0.3, 0.0, 1.0));
                col = mix(col, pw.glow, std::clamp((f - 0.05) * 3, 0.0, 1.0));
                col = mix(col, pw.core, std::clamp((f - 0.25) * 4, 0.0, 1.0));
                break;
            }
            case 3: { // broken earth with a green glow in the cracks
                const double n = fbm(x, y, 50, 4, seed);
                // The cracks follow the lines where a second noise passes through 0.5. Distance
                // from that value sets the colour: core in the middle of the crack, glow at its
                // rim where crack reaches 0.025.
                const double crack = std::abs(fbm(x, y, 70, 3, seed + 3) - 0.5);
                col = mix(QColor(110, 70, 36), QColor(50, 30, 16), n);
                if (crack < 0.025)
                    col = mix(pw.core, pw.glow, crack * 40);
                col = mix(col, pw.glow, std::clamp(0.35 - r, 0.0, 1.0));
                break;
            }
            case 4: { // storm clouds
                const double n = fbm(x, y * 1.5, 60, 5, seed);
                col = mix(QColor(20, 10, 40), pw.deep, n);
                col = mix(col, QColor(250, 240, 200), std::clamp((n - 0.7) * 3, 0.0, 1.0));
                break;
            }
            case 5: { // deep water with bands of waves
                // Bands repeat about every 79 rows; the noise shifts their phase, which bends
                // them. Crests above 0.93 become solid core colour below.
                const double w = std::sin(y * 0.08 + fbm(x, y, 50, 3, seed) * 6);
                col = mix(QColor(10, 30, 90), pw.glow, std::clamp(0.45 + 0.35 * w - r * 0.4, 0.0, 1.0));
                if (w > 0.93)
                    col = pw.core;
                break;
            }
            default: { // whirling wind
                // Three arms around the centre; adding r * 22 turns them with distance into a
                // spiral, and the noise frays them.
                const double s = std::sin(a * 3 + r * 22 + fbm(x, y, 40, 3, seed) * 3);
                col = mix(QColor(10, 60, 70), pw.glow, std::clamp(0.5 + 0.5 * s - r * 0.3, 0.0, 1.0));
                if (s > 0.95)
                    col = pw.core;
                break;
            }
            }
            img.setPixel(x, y, col.rgb());
        }
    QPainter p;
    beginPainter(p, img, true);
    Rng rng(seed);
    Pen d { p };
    if (god == 4)
        for (int i = 0; i < 5; ++i) {
            QPainterPath bolt;
            QPointF q(rng.range(20, 520), 0);
            bolt.moveTo(q);
            // Each step falls by at least 20, so the loop ends after at most 16 steps.
            while (q.y() < 320) {
                q += QPointF(rng.range(-30, 30), rng.range(20, 45));
                bolt.lineTo(q);
            }
            // Widest to narrowest on the same path, so the bright core stays on top with two halos
            // around it.
            d.stroke(bolt, pw.deep, 8);
            d.stroke(bolt, pw.glow, 4);
            d.stroke(bolt, pw.core, 1.6);
        }
    if (god == 5 || god == 1)
        for (int i = 0; i < 40; ++i) {
            const QPointF q(rng.range(0, kW), rng.range(0, 330));
            const double r = rng.range(1.5, 5);
            d.fill(ellipsePath(q, r, r), QColor(255, 255, 255, 200), QColor(0, 0, 0, 0));
        }
    if (god == 3)
        for (int i = 0; i < 12; ++i)
            rock(p, rng.range(0, kW), rng.range(30, 320), rng.range(6, 18), QColor(140, 100, 60));
    p.end();
    orderedDither(img, 24);
    return img;
}

// ---------------------------------------------------------------- the window's design pictures

// A soldier of the gods' army facing left: silver helm with a blue plume, blue tunic, round shield, spear.
QImage godSoldier()
{
    QImage s = newSprite(32, 32);
    QPainter p;
    // Blocks are in whole pixels, and a later one paints over an earlier one, so the order of the
    // calls below is the order from back to front.
    beginPainter(p, s, false);
    auto px = [&](int x, int y, int w, int h, const QColor& c) { p.fillRect(x, y, w, h, c); };
    const QColor skin(246, 206, 170), steel(200, 206, 220), steelD(120, 126, 150), blue(40, 80, 200), blueD(20, 40, 120);
    px(6, 2, 1, 26, QColor(120, 80, 40));       // spear shaft
    px(5, 0, 3, 3, QColor(230, 236, 250));      // spear head
    px(15, 4, 7, 2, QColor(60, 110, 230));      // plume
    px(13, 6, 8, 5, steel);                     // helm
    px(13, 10, 8, 1, steelD);
    px(13, 11, 6, 4, skin);                     // face
    px(14, 12, 1, 1, QColor(30, 20, 20));       // eye
    px(11, 15, 11, 8, blue);                    // tunic
    px(11, 21, 11, 2, blueD);
    px(12, 17, 9, 1, QColor(220, 180, 60));     // belt trim
    px(8, 16, 4, 3, skin);                      // hand on the spear
    px(13, 23, 3, 6, steelD);                   // legs
    px(18, 23, 3, 6, steelD);
    px(12, 29, 4, 2, QColor(80, 50, 30));       // boots
    px(17, 29, 4, 2, QColor(80, 50, 30));
    // Drawn after the body on purpose: the shield covers part of the tunic and most of the hand on
    // the spear.
    p.setBrush(QColor(210, 170, 60));           // round shield in front
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRect(8, 14, 9, 10));
    p.setBrush(blue);
    p.drawEllipse(QRect(10, 16, 5, 6));
    p.end();
    // Outline and shading work on the finished figure, so they follow once the painter is closed.
    outline(s, pal::ink);
    rimShade(s);
    return s;
}

// A demon soldier facing right: horned dark helm, glowing eyes, purple-red armour, curved blade.
QImage demonSoldier()
{
    QImage s = newSprite(32, 32);
    QPainter p;
    beginPainter(p, s, false);
    auto px = [&](int x, int y, int w, int h, const QColor& c) { p.fillRect(x, y, w, h, c); };
    const QColor skin(150, 60, 120), armour(110, 30, 60), armourD(60, 14, 36), horn(236, 226, 200);
    px(9, 2, 2, 4, horn);                       // horns
    px(19, 2, 2, 4, horn);
    // The helm begins on the horns' last row and covers part of their roots, so they seem to grow
    // out of it.
    px(10, 5, 10, 6, QColor(50, 30, 60));       // helm
    px(11, 10, 8, 5, skin);                     // face
    px(15, 11, 2, 1, QColor(255, 230, 60));     // eyes
    px(18, 11, 1, 1, QColor(255, 230, 60));
    px(10, 15, 11, 8, armour);
    px(10, 21, 11, 2, armourD);
    px(12, 17, 7, 1, QColor(200, 160, 60));
    px(21, 15, 3, 3, skin);                     // sword hand
    px(23, 6, 2, 10, QColor(210, 216, 230));    // curved blade
    // A second block, set 2 to the right and higher, overlaps the first by two rows of height and
    // suggests the curve of the blade.
    px(25, 4, 2, 4, QColor(210, 216, 230));
    px(22, 15, 5, 1, QColor(200, 160, 60));     // guard
    px(11, 23, 3, 6, armourD);
    px(17, 23, 3, 6, armourD);
    px(10, 29, 5, 2, QColor(40, 20, 30));
    px(16, 29, 5, 2, QColor(40, 20, 30));
    px(6, 15, 4, 7, QColor(90, 70, 80));        // small shield at the back
    p.end();
    outline(s, pal::ink);
    rimShade(s);
    return s;
}

// Balloon tail: white with a black outline on its two slanting edges; its first row lies on the box's
// bottom border and opens it. `left`: the tail of the boss's balloon.
QImage tail(bool left)
{
    QImage s = newSprite(32, 32);
    QPainter p;
    beginPainter(p, s, true);
    // The two upper corners lie on row 0, 10 pixels apart; that gap is the opening in the
    // balloon's border.
    const QPointF a = left ? QPointF(3, 0) : QPointF(1, 0), b = left ? QPointF(13, 0) : QPointF(11, 0);
    const QPointF tip = left ? QPointF(1, 13) : QPointF(-1, 14);
    QPainterPath path;
    path.moveTo(a);
    path.quadTo(QPointF((a.x() + tip.x()) / 2 + 1, 7), tip);
    path.quadTo(QPointF((b.x() + tip.x()) / 2 + 2, 6), b);
    path.closeSubpath();
    // The white goes down without a pen, because this path is closed and outlining it would draw a
    // line across the opening.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(path);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    // The same two curves again, but left open, so black runs from a to the tip and back to b and
    // the top row stays free. Any change to the curves above must be repeated here.
    QPainterPath edges;
    edges.moveTo(a);
    edges.quadTo(QPointF((a.x() + tip.x()) / 2 + 1, 7), tip);
    edges.quadTo(QPointF((b.x() + tip.x()) / 2 + 2, 6), b);
    p.drawPath(edges);
    p.end();
    hardenAlpha(s, 100);
    return s;
}

// The parameter inner names the side that gets the gold trim: dark gold on the outermost pixel
// line, bright gold next to it. Any edge other than right or left is treated as the bottom.
QImage stoneStrip(int w, int h, std::uint32_t seed, Qt::Edge inner)
{
    QImage img = newImage(w, h, pal::stone);
    stoneFill(img, img.rect(), seed, pal::stone);
    QPainter p(&img);
    p.setPen(pal::goldDark);
    switch (inner) {
    case Qt::RightEdge: p.drawLine(w - 1, 0, w - 1, h); p.setPen(pal::gold); p.drawLine(w - 2, 0, w - 2, h); break;
    case Qt::LeftEdge: p.drawLine(0, 0, 0, h); p.setPen(pal::gold); p.drawLine(1, 0, 1, h); break;
    default: p.drawLine(0, h - 1, w, h - 1); p.setPen(pal::gold); p.drawLine(0, h - 2, w, h - 2); break;
    }
    return img;
}

QImage messageBar()
{
    QImage img = newImage(540, 80, pal::stoneDark);
    stoneFill(img, img.rect(), seedFor("battle_bar"), pal::stone);
    const QRect inside(7, 6, 526, 68);
    QPainter p(&img);
    QLinearGradient g(0, inside.top(), 0, inside.bottom());
    g.setColorAt(0, QColor(24, 34, 90));
    g.setColorAt(1, QColor(6, 8, 34));
    p.fillRect(inside, g);
    p.setPen(pal::gold);
    // A one-pixel rectangle outline covers one column and row more than its width and height. The
    // adjusted box therefore draws at x = 6 and x = 533, just outside the blue field at 7 to 532,
    // and the dark gold one lies one pixel further out.
    p.drawRect(inside.adjusted(-1, -1, 0, 0));
    p.setPen(pal::goldDark);
    p.drawRect(inside.adjusted(-2, -2, 1, 1));
    // The first painter must be closed here, as an image takes one active painter at a time and
    // the loop opens another for each jewel.
    p.end();
    for (QPoint c : { QPoint(4, 3), QPoint(535, 3), QPoint(4, 76), QPoint(535, 76) }) {
        QPainter q(&img);
        q.setRenderHint(QPainter::Antialiasing, true);
        jewel(q, c.x(), c.y(), 2.6, pal::ruby);
    }
    return img;
}

void makeBattleArt(const QDir& out)
{
    const QDir map = subdir(out, QStringLiteral("map"));
    const QDir battle = subdir(out, QStringLiteral("battle"));
    const QDir ui = subdir(out, QStringLiteral("ui"));

    for (int n = 1; n <= 8; ++n)
        saveBmp24(battlefield(n), map.filePath(QStringLiteral("field%1.bmp").arg(n)));

    // Slot 0 is empty so that the god's number serves directly as the index. The loop starts at 1
    // and does not read the null entry; the table of bosses works the same way.
    static const char* const backs[7] = { nullptr, "eback", "dback", "gaeback", "iback", "nback", "gback" };
    for (int g = 1; g <= 6; ++g) {
        const QString key = QLatin1String(godLook(g).name);
        // The attack sheet comes to 700 by 540 with Raise on the left and Strike on the right; the
        // one below is 400 by 520 with Cast on the left and Release on the right.
        saveBmp24(sheetOf(paintFrame(g, Pose::Raise, { 350, 270 }), paintFrame(g, Pose::Strike, { 350, 270 })),
                  battle.filePath(key + QStringLiteral("2.bmp")));
        saveBmp24(sheetOf(paintFrame(g, Pose::Cast, { 200, 260 }), paintFrame(g, Pose::Release, { 200, 260 })),
                  battle.filePath(key + QStringLiteral("1.bmp")));
        saveBmp24(specialBack(g), battle.filePath(QLatin1String(backs[g]) + QStringLiteral(".bmp")));
        // The fighting god stands at the right facing the enemy.
        savePng(godSprite(g, 3), ui.filePath(QStringLiteral("battle_%1.png").arg(key)));
    }
    static const char* const bosses[4] = { nullptr, "bal", "bel", "sat" };
    for (int b = 1; b <= 3; ++b) {
        // The boss is drawn unscaled at the upper left of a 33 by 33 canvas, so the saved picture
        // has this size whatever the sprite measures, and anything larger is cut off.
        QImage img = newSprite(33, 33);
        QPainter p(&img);
        p.drawImage(0, 0, bossSprite(b, 1));
        p.end();
        savePng(img, ui.filePath(QStringLiteral("battle_%1.png").arg(QLatin1String(bosses[b]))));
    }

    // The same grassland as field1.bmp: battlefield takes its seed from n alone, so a second call
    // with 1 repeats the picture.
    QImage design = battlefield(1);
    savePng(design, ui.filePath(QStringLiteral("battleform.png")));
    savePng(messageBar(), ui.filePath(QStringLiteral("battle_bar.png")));
    // For each strip the trimmed edge is the one that faces the field: right for the left strip,
    // bottom for the top one, left for the right one.
    savePng(stoneStrip(10, 329, seedFor("battle_left"), Qt::RightEdge), ui.filePath(QStringLiteral("battle_left.png")));
    savePng(stoneStrip(531, 10, seedFor("battle_top"), Qt::BottomEdge), ui.filePath(QStringLiteral("battle_top.png")));
    savePng(stoneStrip(10, 319, seedFor("battle_right"), Qt::LeftEdge), ui.filePath(QStringLiteral("battle_right.png")));
    savePng(godSoldier(), ui.filePath(QStringLiteral("battle_gsoldier.png")));
    savePng(demonSoldier(), ui.filePath(QStringLiteral("battle_dsoldier.png")));
    savePng(tail(false), ui.filePath(QStringLiteral("battle_huki.png")));
    savePng(tail(true), ui.filePath(QStringLiteral("battle_huki2.png")));
}

} // namespace
} // namespace tvr::art

// This is the one place that refers to makeBattleArt. The qualified name reaches into the unnamed
// namespace because it is used in the same source file.
TVR_ART_MODULE(battle, &tvr::art::makeBattleArt)
