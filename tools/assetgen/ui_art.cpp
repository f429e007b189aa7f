// Window artwork of the field screen and its small windows (ui/*.png):
// title screen and its button faces, side panel, border strips, message panel,
// side-menu items, window backgrounds, status icons.
#include "art.h"

#include <QPainterPath>

#include <cmath>

namespace tvr::art {
namespace {

// Deep jewel-toned field with a faint diamond lattice, for panel interiors.
void jewelField(QImage& img, const QRect& r, const QColor& top, const QColor& bottom, std::uint32_t seed,
                double lattice = 1.18)
{
    // Pixels are written one at a time, so every pixel of `r` has to lie inside the image.
    // Whatever was there is replaced, which is why callers lay this field down before any frame,
    // slot or text.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            // `t` runs from 0 on the first row to 1 on the last. The max keeps a one-row rectangle
            // from dividing by zero.
            const double t = double(y - r.top()) / std::max(1, r.height() - 1);
            QColor c = mix(top, bottom, t);
            // `u` and `v` count along the two diagonal directions, and a pixel is on the lattice
            // when either is a multiple of 16. At offset (5, 11) the sum is 16, so `u` is 0; at
            // (3, 3) the difference is 0, so `v` is 0. Adding 1600, which is 100 times 16, leaves
            // the lattice in place and keeps the operand from going negative in fields up to 1600
            // rows high.
            const int u = (x - r.left() + y - r.top()) % 16, v = (x - r.left() - (y - r.top()) + 1600) % 16;
            if (u == 0 || v == 0)
                c = shade(c, lattice);
            // Halving the coordinates gives each 2 by 2 block of pixels one hash value, so the
            // grain is two pixels coarse. The same seed gives the same grain on each run.
            c = shade(c, 0.92 + 0.16 * hash2(x / 2, y / 2, seed));
            img.setPixelColor(x, y, c);
        }
}

// A horizontal gold rule, 1 pixel high and w long, fading out toward both ends.
void fadingGoldRule(QPainter& p, double x, double y, double w)
{
    QLinearGradient g(x, 0, x + w, 0);
    // The end stops have zero alpha, so the rule blends into whatever is already painted there and
    // has no visible ends.
    g.setColorAt(0, QColor(0, 0, 0, 0));
    g.setColorAt(0.5, pal::gold);
    g.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(x, y, w, 1), g);
}

// A 1-pixel rim along the outline `r` (as drawRect draws it) in `outer`, and one just inside it in `inner`.
void doubleRim(QPainter& p, const QRect& r, const QColor& outer, const QColor& inner)
{
    // drawRect also fills with the current brush, so a brush left over from earlier drawing would
    // cover the interior.
    p.setBrush(Qt::NoBrush);
    p.setPen(outer);
    // With a 1-pixel pen, drawRect covers one column and one row more than the rectangle's size.
    // To rim a whole 175 by 112 image, pass QRect(0, 0, 174, 111).
    p.drawRect(r);
    p.setPen(inner);
    p.drawRect(r.adjusted(1, 1, -1, -1));
}

// Sunken slot with a gold rim, where a control sits on a panel.
void slot(QImage& img, const QRect& r)
{
    QPainter p;
    beginPainter(p, img, false);
    p.fillRect(r, Qt::black);
    bevel(p, r.adjusted(-1, -1, 1, 1), pal::ink, pal::stoneLight, 1);
    p.setPen(pal::goldDark);
    p.setBrush(Qt::NoBrush);
    // The outline lands two pixels outside `r` on all four sides, so a slot needs that much room
    // around it. For QRect(40, 200, 116, 28) it covers x 38 to 157 and y 198 to 229.
    p.drawRect(r.adjusted(-2, -2, 1, 1));
    p.setPen(pal::gold);
    // The top edge is drawn again in the brighter gold over the dark outline, as if lit from
    // above. It stops one pixel short of the right corner.
    p.drawLine(r.left() - 2, r.top() - 2, r.right() + 1, r.top() - 2);
    p.end();
}

QImage framedWindow(int w, int h, int t, std::uint32_t seed, const QColor& gem = pal::sapphire)
{
    QImage img = newImage(w, h, Qt::black);
    stoneFrame(img, QRect(0, 0, w, h), t, seed);
    // The gem needs a border thick enough to hold it and a window of some size. A 212 by 52 window
    // with `t` = 6 gets gems of radius 2 centred 3 pixels from the edge; a 380 by 37 one is too
    // low and keeps a plain border.
    if (t >= 6 && w > 60 && h > 40) {
        // a small gem set into the top and bottom border
        QPainter p;
        beginPainter(p, img, true);
        jewel(p, w / 2.0, t / 2.0, t / 2.0 - 1, gem);
        jewel(p, w / 2.0, h - t / 2.0, t / 2.0 - 1, gem);
        p.end();
    }
    return img;
}

// Logo "Tavrune": gold letters with a dark outline and a soft glow.
void logo(QPainter& p, const QRect& r, int px)
{
    // Font changes stay inside this save and restore pair, so callers find their painter as they
    // left it.
    p.save();
    p.setFont(font(Face::Serif, px, true));
    QFont f = p.font();
    // Spacing grows with the letter size: 50 pixel letters get 3 extra pixels between them. It is
    // set before any text is drawn or measured, so glow, shadow and letters line up.
    f.setLetterSpacing(QFont::AbsoluteSpacing, px * 0.06);
    p.setFont(f);
    // glow
    for (int i = 4; i >= 1; --i) {
        // The four passes use widths 6, 5, 4 and 3 with a very low alpha. They overlap most near
        // the letters, so the glow is strongest there and thins outward.
        QColor g(255, 180, 60, 26);
        drawFancyText(p, r, Qt::AlignCenter, QStringLiteral("Tavrune"), QBrush(Qt::NoBrush), g, i + 2);
    }
    // The shadow goes down before the gold letters, shifted 2 right and 3 down, so only its lower
    // right part stays visible.
    drawFancyText(p, r.translated(2, 3), Qt::AlignCenter, QStringLiteral("Tavrune"), QColor(0, 0, 0, 170), QColor(0, 0, 0, 170), 2);
    const QFontMetrics fm(p.font());
    // The gradient is fitted to the font's ascent around the middle of `r`, not to the height of
    // `r`. A tall rectangle therefore still gives letters that run through the whole range of
    // golds.
    QLinearGradient g = goldGradient(QPointF(0, r.center().y() - fm.ascent() / 2.0 - 2), QPointF(0, r.center().y() + fm.ascent() / 2.0 + 4));
    drawFancyText(p, r, Qt::AlignCenter, QStringLiteral("Tavrune"), QBrush(g), QColor(40, 16, 6), 2);
    p.restore();
}

void starSky(QImage& img, const QRect& r, std::uint32_t seed, const QColor& top, const QColor& bottom)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            img.setPixelColor(x, y, mix(top, bottom, double(y - r.top()) / r.height()));
    Rng rng(seed);
    // Star count follows the area, one per 90 pixels: the 300 by 270 title gets 900, the 175 by
    // 112 side picture 217. All values come from one seeded sequence, so adding, removing or
    // reordering a draw in this loop moves the stars that follow.
    for (int i = 0; i < r.width() * r.height() / 90; ++i) {
        const int x = rng.irange(r.left(), r.right()), y = rng.irange(r.top(), r.bottom());
        const int b = rng.irange(120, 255);
        // The star is mixed over the sky, not set outright, so a fifth of the sky colour remains.
        img.setPixelColor(x, y, mix(img.pixelColor(x, y), QColor(b, b, 255), 0.8));
        if (rng.chance(0.08)) {
            // About one star in twelve gets a dimmer cross of four neighbours. The bounds test
            // matters for stars on the edge of `r`, whose neighbours may fall outside the image.
            for (auto d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
                if (r.contains(QPoint(x, y) + d))
                    img.setPixelColor(QPoint(x, y) + d, mix(img.pixelColor(QPoint(x, y) + d), QColor(200, 200, 255), 0.5));
        }
    }
}

// Castle on a crag, as a dark silhouette with lit windows.
void castleSilhouette(QPainter& p, double baseX, double baseY, double s, const QColor& body)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    QPainterPath path;
    // Coordinates are in units of `s` from the middle of the castle's foot, with `x` the tower's
    // left edge and `h` counted upward. The roof overhangs the wall by one unit on each side.
    auto tower = [&](double x, double w, double h, double roof) {
        path.addRect(QRectF(baseX + x * s, baseY - h * s, w * s, h * s));
        QPolygonF tri;
        tri << QPointF(baseX + (x - 1) * s, baseY - h * s) << QPointF(baseX + (x + w / 2) * s, baseY - (h + roof) * s)
            << QPointF(baseX + (x + w + 1) * s, baseY - h * s);
        path.addPolygon(tri);
    };
    path.addRect(QRectF(baseX - 30 * s, baseY - 22 * s, 60 * s, 22 * s));
    tower(-34, 10, 36, 14);
    tower(24, 10, 36, 14);
    // The central tower sets the overall height: 52 units of wall plus 22 of roof make 74. On the
    // title, with the foot at y 186 and scale 1, the tip is at y 112.
    tower(-8, 16, 52, 22);
    tower(-22, 8, 30, 10);
    tower(14, 8, 30, 10);
    p.drawPath(path.simplified());
    p.setBrush(QColor(255, 210, 120));
    // Window positions use the same units as the towers, but y is already negative for up. Moving
    // or resizing a tower means moving its windows here too.
    const QPointF wins[] = {{-2, -44}, {3, -44}, {-30, -28}, {28, -28}, {-18, -16}, {16, -16}, {0, -30}};
    for (const QPointF& w : wins)
        p.drawRect(QRectF(baseX + w.x() * s, baseY + w.y() * s, 2 * s, 3 * s));
    p.restore();
}

void makeTitle(const QDir& ui)
{
    QImage img = newImage(300, 270, Qt::black);
    starSky(img, QRect(0, 0, 300, 270), seedFor("title-sky"), QColor(6, 6, 30), QColor(70, 24, 60));
    QPainter p;
    beginPainter(p, img, true);
    // blood moon behind the demons' side, pale glow of the gods' side
    QRadialGradient moon(QPointF(236, 70), 60);
    moon.setColorAt(0, QColor(255, 120, 80, 230));
    moon.setColorAt(0.35, QColor(200, 50, 50, 160));
    // The outer stop has zero alpha, so the halo has no edge at its radius of 60.
    moon.setColorAt(1, QColor(120, 0, 40, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(moon);
    p.drawEllipse(QPointF(236, 70), 60, 60);
    p.setBrush(QColor(255, 190, 150));
    p.drawEllipse(QPointF(236, 70), 17, 17);
    p.setBrush(QColor(230, 140, 110));
    p.drawEllipse(QPointF(231, 66), 4, 3);
    p.drawEllipse(QPointF(242, 75), 3, 2);
    QRadialGradient holy(QPointF(50, 200), 120);
    holy.setColorAt(0, QColor(120, 170, 255, 120));
    holy.setColorAt(1, QColor(60, 80, 200, 0));
    p.setBrush(holy);
    // The glow ends 120 pixels from (50, 200), at x 170 and y 80. The rectangle reaches past both,
    // so its own right and top edges don't show.
    p.drawRect(0, 60, 200, 210);
    // mountains, far and near
    Rng rng(seedFor("title-mountains"));
    for (int layer = 0; layer < 3; ++layer) {
        QPainterPath m;
        // The three bases are 200, 222 and 244, so nearer ridges sit lower. Painting far to near
        // lets each ridge cover the one behind it.
        const double base = 200 + layer * 22;
        m.moveTo(0, 270);
        double y = base - 30;
        for (int x = 0; x <= 300; x += 10) {
            // Each ridge is a random walk with steps of up to 18, held in a band that narrows
            // toward the viewer: y 130 to 195 for the farthest, 166 to 217, then 202 to 239.
            // Without the clamp a long run in one direction could leave the picture.
            y = std::clamp(y + rng.range(-18, 18), base - 70.0 + layer * 14, base - 5.0);
            m.lineTo(x, y);
        }
        // The ridge line is closed through the bottom right corner, which makes it a fillable area
        // reaching the lower edge.
        m.lineTo(300, 270);
        m.closeSubpath();
        p.setBrush(mix(QColor(50, 30, 70), QColor(8, 6, 14), layer / 2.0));
        p.drawPath(m);
    }
    // The castle comes after all ridges, so none of them cuts into its silhouette.
    castleSilhouette(p, 50, 186, 1.0, QColor(14, 12, 30));
    // lightning crack down the right sky
    QPainterPath bolt;
    bolt.moveTo(270, 0);
    bolt.lineTo(262, 30);
    bolt.lineTo(272, 40);
    bolt.lineTo(258, 80);
    bolt.lineTo(266, 88);
    bolt.lineTo(255, 120);
    // The bolt is an open line; with a brush set, drawPath would also fill the area between its
    // bends. It is stroked twice, a wide faint pass for the glow and a thin bright one on top.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 160, 255, 90), 5));
    p.drawPath(bolt);
    p.setPen(QPen(QColor(255, 250, 255), 1.5));
    p.drawPath(bolt);
    // logo and subtitle
    logo(p, QRect(0, 14, 300, 70), 50);
    p.setFont(font(Face::Gothic, 16, true));
    drawText(p, QRect(0, 86, 300, 24), Qt::AlignCenter, QStringLiteral("〜 神魔戦記 〜"), QColor(236, 224, 255), QColor(30, 10, 40), true);
    p.setPen(Qt::NoPen);
    // calm plate behind the three buttons
    p.setBrush(QColor(0, 0, 0, 200));
    p.drawRoundedRect(QRectF(54, 126, 192, 128), 6, 6);
    p.end();
    // gold rims round the plate and round the picture
    beginPainter(p, img, false);
    // The outer rim covers x 55 to 244 and y 127 to 252, one pixel inside the plate's edge.
    doubleRim(p, QRect(55, 127, 189, 125), pal::goldDark, pal::gold);
    p.end();
    stoneFrame(img, QRect(0, 0, 300, 270), 5, seedFor("title-frame"));
    // the calm area itself (x 64-237, y 136-245): plain black under the buttons
    beginPainter(p, img, false);
    // The plate is translucent and still lets the picture through. This opaque black, which keeps
    // three or four pixels clear around the calm area, matches the black that buttonFace starts
    // from.
    p.fillRect(QRect(60, 132, 181, 117), Qt::black);
    p.end();
    savePng(img, ui.filePath(QStringLiteral("title.png")));
}

// A picture-button face: the word on black, white (normal), yellow (lit) or grey (locked).
QImage buttonFace(int w, int h, const QString& word, const QString& small, int state, int px)
{
    QImage img = newImage(w, h, Qt::black);
    QPainter p;
    beginPainter(p, img, true);
    const QColor fill = state == 2 ? pal::textLit : (state == 3 ? pal::textLocked : pal::textWhite);
    if (state == 2) {
        // faint warm glow under the lit word and small gold diamonds at the sides
        QRadialGradient g(QPointF(w / 2.0, h / 2.0), w / 2.0);
        g.setColorAt(0, QColor(90, 70, 0, 160));
        g.setColorAt(1, QColor(0, 0, 0, 0));
        p.fillRect(img.rect(), g);
        p.setPen(Qt::NoPen);
        p.setBrush(pal::textLit);
        // 7 and w - 8 are equally far from the two sides: on a 173 wide face the diamonds span x 3
        // to 11 and 161 to 169. The word's position does not depend on `state`, so it stays put
        // between the normal and lit faces.
        for (double cx : {7.0, w - 8.0}) {
            QPolygonF d;
            d << QPointF(cx, h / 2.0 - 4) << QPointF(cx + 4, h / 2.0) << QPointF(cx, h / 2.0 + 4) << QPointF(cx - 4, h / 2.0);
            p.drawPolygon(d);
        }
    }
    if (small.isEmpty()) {
        p.setFont(font(Face::Serif, px, true));
        drawText(p, img.rect(), Qt::AlignCenter, word, fill, QColor(0, 0, 0, 0));
    } else {
        QFont big = font(Face::Serif, px, true);
        QFont sm = font(Face::Gothic, 10, false);
        const int bw = QFontMetrics(big).horizontalAdvance(word), sw = QFontMetrics(sm).horizontalAdvance(small);
        // Word, 6 pixel gap and caption are centred as one group. With w = 116, a 50 wide word and
        // a 30 wide caption, the word starts at 15 and the caption at 71, leaving 15 on the right.
        const int x0 = (w - bw - 6 - sw) / 2;
        p.setFont(big);
        drawText(p, QRect(x0, 0, bw + 2, h), Qt::AlignLeft | Qt::AlignVCenter, word, fill, QColor(0, 0, 0, 0));
        p.setFont(sm);
        // The rectangle starts 2 pixels down, which lowers the small caption against the centre
        // line of the big word.
        drawText(p, QRect(x0 + bw + 6, 2, sw + 2, h), Qt::AlignLeft | Qt::AlignVCenter, small,
                 state == 3 ? pal::textLocked : (state == 2 ? QColor(255, 220, 120) : QColor(170, 190, 230)), QColor(0, 0, 0, 0));
    }
    p.end();
    return img;
}

void makeButtons(const QDir& ui)
{
    // Title buttons get states 1 and 2 only, as new_1.png and new_2.png; the menu items below also
    // get the locked state 3.
    const struct { const char* file; const char* word; } titleButtons[] = {
        {"new", "NEW GAME"}, {"load", "LOAD GAME"}, {"end", "END"}};
    for (const auto& b : titleButtons)
        for (int s = 1; s <= 2; ++s)
            savePng(buttonFace(173, 29, QString::fromLatin1(b.word), QString(), s, 17),
                    ui.filePath(QStringLiteral("%1_%2.png").arg(QLatin1String(b.file)).arg(s)));
    // The Japanese captions are multi-byte and go through fromUtf8, since fromLatin1 would turn
    // each byte into a character of its own. This relies on the compiler storing these literals as
    // UTF-8.
    const struct { const char* file; const char* word; const char* jp; } items[] = {
        {"msave", "SAVE", "セーブ"}, {"mload", "LOAD", "ロード"}, {"mhelp", "HELP", "ヘルプ"},
        {"mabout", "ABOUT", "情報"}, {"mend", "END", "終了"}};
    for (const auto& it : items)
        for (int s = 1; s <= 3; ++s)
            savePng(buttonFace(116, 28, QString::fromLatin1(it.word), QString::fromUtf8(it.jp), s, 15),
                    ui.filePath(QStringLiteral("%1_%2.png").arg(QLatin1String(it.file)).arg(s)));
}

void makeSidePanel(const QDir& ui)
{
    QImage img = newImage(200, 410, Qt::black);
    jewelField(img, QRect(10, 10, 180, 390), QColor(22, 16, 52), QColor(40, 10, 36), seedFor("sidebox"));
    stoneFrame(img, QRect(0, 0, 200, 410), 10, seedFor("sidebox-frame"));
    // recess for the title picture, the stage plate and the five items
    slot(img, QRect(12, 12, 175, 112));
    QPainter p;
    beginPainter(p, img, true);
    // stage plate: a dark gold-rimmed bar behind "STAGE" and the number
    p.setPen(QPen(pal::gold, 1));
    p.setBrush(QColor(8, 8, 20));
    // The half-pixel offsets centre the 1-pixel pen on whole pixels, which keeps straight edges
    // crisp under antialiasing.
    p.drawRoundedRect(QRectF(24.5, 139.5, 140, 34), 5, 5);
    p.setPen(QPen(pal::goldDark, 1));
    p.drawRoundedRect(QRectF(26.5, 141.5, 136, 30), 4, 4);
    jewel(p, 118, 156.5, 3, pal::ruby);
    // separator rules with a jewel
    for (int y : {132, 184}) {
        fadingGoldRule(p, 20, y, 160);
        p.fillRect(QRectF(20, y + 1, 160, 1), QColor(60, 40, 10, 120));
        // The rule is 160 wide from x 20, so its middle is x 100; the extra 0.5 is the centre of
        // its single pixel row.
        jewel(p, 100, y + 0.5, 3, pal::sapphire);
    }
    // slot() opens its own painter on `img`, and an image can have only one active painter, so
    // this one has to end first.
    p.end();
    for (int i = 0; i < 5; ++i)
        slot(img, QRect(40, 200 + 40 * i, 116, 28));
    savePng(img, ui.filePath(QStringLiteral("sidebox.png")));

    // the small title picture of the side panel
    QImage t = newImage(175, 112, Qt::black);
    // This picture is 175 by 112, the size of the recess cut into the panel above; change both
    // together.
    starSky(t, t.rect(), seedFor("sidetitle-sky"), QColor(10, 10, 40), QColor(70, 30, 70));
    beginPainter(p, t, true);
    QPainterPath hills;
    hills.moveTo(0, 112);
    hills.lineTo(0, 92);
    hills.cubicTo(40, 78, 70, 96, 100, 86);
    hills.cubicTo(130, 76, 150, 90, 175, 84);
    hills.lineTo(175, 112);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(16, 10, 26));
    p.drawPath(hills);
    // Same colour as the hills, and the foot at y 90 lies below the hill line there (about y 84),
    // so castle and hill merge into one silhouette.
    castleSilhouette(p, 140, 90, 0.55, QColor(16, 10, 26));
    logo(p, QRect(0, 16, 175, 50), 30);
    p.setFont(font(Face::Gothic, 12, true));
    drawText(p, QRect(0, 64, 175, 18), Qt::AlignCenter, QStringLiteral("神魔戦記"), QColor(230, 220, 255), QColor(20, 10, 30));
    p.end();
    beginPainter(p, t, false);
    doubleRim(p, QRect(0, 0, 174, 111), pal::gold, pal::goldDark);
    p.end();
    savePng(t, ui.filePath(QStringLiteral("sidetitle.png")));
}

void makeStrips(const QDir& ui)
{
    // The strips frame the map view (10,10)-(329,329): stone with a gold rule on the side facing the map.
    QImage top = newImage(329, 10, Qt::black);
    stoneFill(top, top.rect(), seedFor("strip-top"));
    QImage left = newImage(10, 320, Qt::black);
    stoneFill(left, left.rect(), seedFor("strip-left"));
    QImage right = newImage(10, 329, Qt::black);
    stoneFill(right, right.rect(), seedFor("strip-right"));
    QPainter p;
    beginPainter(p, top, false);
    p.setPen(pal::stoneLight);
    p.drawLine(0, 0, 328, 0);
    p.setPen(pal::ink);
    p.drawLine(0, 0, 0, 9);
    goldLine(p, QPoint(9, 7), QPoint(328, 7));
    p.setPen(pal::ink);
    p.drawLine(10, 9, 328, 9);
    p.end();
    beginPainter(p, left, false);
    p.setPen(pal::stoneLight);
    p.drawLine(0, 0, 0, 319);
    goldLine(p, QPoint(7, 0), QPoint(7, 319));
    p.setPen(pal::ink);
    p.drawLine(9, 0, 9, 319);
    p.end();
    beginPainter(p, right, false);
    p.setPen(pal::ink);
    // The ink edge starts at y 10 because the first ten rows stand beside the top strip, not the
    // map.
    p.drawLine(0, 10, 0, 328);
    goldLine(p, QPoint(1, 8), QPoint(1, 328));
    p.setPen(pal::gold);
    // The top strip's gold rule lies at y 7, so this piece carries it on across the corner to the
    // outer edge, while the vertical rule starts just below.
    p.drawLine(1, 7, 9, 7);
    p.setPen(pal::ink);
    p.drawLine(9, 0, 9, 328);
    p.end();
    savePng(top, ui.filePath(QStringLiteral("strip_top.png")));
    savePng(left, ui.filePath(QStringLiteral("strip_left.png")));
    savePng(right, ui.filePath(QStringLiteral("strip_right.png")));

    // message panel, also the strip under the map: stone border, dark blue glass inside
    QImage msg = newImage(339, 81, Qt::black);
    // The glass fills the whole panel first and the stone strips then cover its outer 8 pixels: 8
    // + 65 + 8 gives the 81 rows. The lattice factor of 1.07 makes it fainter than the default.
    jewelField(msg, QRect(0, 0, 339, 81), QColor(8, 10, 40), QColor(2, 2, 14), seedFor("msgpanel"), 1.07);
    stoneFill(msg, QRect(0, 0, 339, 8), seedFor("msg-top"));
    stoneFill(msg, QRect(0, 73, 339, 8), seedFor("msg-bottom"));
    stoneFill(msg, QRect(0, 8, 8, 65), seedFor("msg-left"));
    stoneFill(msg, QRect(331, 8, 8, 65), seedFor("msg-right"));
    beginPainter(p, msg, false);
    p.setPen(pal::gold);
    p.drawLine(9, 1, 329, 1); // continues the map's gold rule
    // The outer rim runs through x 6 and 332 and y 6 and 74. The corner jewels below are centred
    // on those same pixels, hence their .5 coordinates, and must move with the rim.
    doubleRim(p, QRect(6, 6, 326, 68), pal::gold, pal::goldDark);
    p.setPen(pal::ink);
    p.drawRect(0, 0, 338, 80);
    p.end();
    beginPainter(p, msg, true);
    for (QPointF c : {QPointF(6.5, 6.5), QPointF(332.5, 6.5), QPointF(6.5, 74.5), QPointF(332.5, 74.5)})
        jewel(p, c.x(), c.y(), 3, pal::sapphire);
    p.end();
    savePng(msg, ui.filePath(QStringLiteral("msgpanel.png")));
}

void makeWindows(const QDir& ui)
{
    // Each window has its own seed name, so its stone texture is independent of the others.
    // Renaming a seed changes the texture.
    savePng(framedWindow(104, 145, 6, seedFor("menuform")), ui.filePath(QStringLiteral("menuform.png")));
    savePng(framedWindow(105, 145, 6, seedFor("menuform2"), pal::ruby), ui.filePath(QStringLiteral("menuform2.png")));
    savePng(framedWindow(105, 145, 6, seedFor("shopform"), pal::emerald), ui.filePath(QStringLiteral("shopform.png")));
    savePng(framedWindow(212, 52, 6, seedFor("selectform")), ui.filePath(QStringLiteral("selectform.png")));
    savePng(framedWindow(380, 37, 6, seedFor("heiform")), ui.filePath(QStringLiteral("heiform.png")));
    savePng(framedWindow(380, 37, 6, seedFor("buyform"), pal::emerald), ui.filePath(QStringLiteral("buyform.png")));

    QImage about = newImage(300, 270, Qt::black);
    stoneFrame(about, about.rect(), 10, seedFor("aboutform"));
    QPainter p;
    beginPainter(p, about, true);
    QRadialGradient glow(QPointF(150, 50), 120);
    glow.setColorAt(0, QColor(60, 40, 110, 150));
    glow.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRect(10, 10, 280, 100), glow);
    logo(p, QRect(10, 16, 280, 64), 46);
    fadingGoldRule(p, 30, 84, 240);
    jewel(p, 150, 84.5, 3.5, pal::ruby);
    p.end();
    savePng(about, ui.filePath(QStringLiteral("aboutform.png")));
}

// ---------------------------------------------------------------- status icons

void makeIcons(const QDir& ui)
{
    // potion flask: round bottle of red liquid, cork, glint
    QImage potion = newSprite(32, 32);
    QPainter p;
    beginPainter(p, potion, true);
    p.setPen(QPen(pal::ink, 1.2));
    // The gradient's centre is up and left of the bottle's own centre at (16, 21), which puts the
    // light there and makes the flask look round.
    QRadialGradient glass(QPointF(13, 18), 12);
    glass.setColorAt(0, QColor(255, 120, 140));
    glass.setColorAt(0.5, QColor(210, 20, 60));
    glass.setColorAt(1, QColor(90, 0, 30));
    p.setBrush(glass);
    QPainterPath bottle;
    bottle.addEllipse(QPointF(16, 21), 9.5, 9);
    bottle.addRect(QRectF(12.5, 6, 7, 8));
    p.drawPath(bottle.simplified());
    p.setBrush(QColor(170, 120, 70));
    p.drawRoundedRect(QRectF(11.5, 2.5, 9, 5), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 210));
    p.drawEllipse(QPointF(12, 17), 2.2, 3.2);
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawRect(QRectF(13.5, 7, 1.5, 6));
    p.setBrush(QColor(250, 220, 100));
    p.drawRect(QRectF(12.5, 12, 7, 1.5)); // gold neck ring
    p.end();
    // Antialiasing leaves partly transparent edge pixels. The hardening works on the finished
    // image, so it follows p.end().
    hardenAlpha(potion, 100);
    savePng(potion, ui.filePath(QStringLiteral("potion.png")));

    // gold: a small heap of coins
    QImage gold = newSprite(32, 32);
    beginPainter(p, gold, true);
    // The gradient is built around each coin's own centre, so all coins are lit alike wherever
    // they lie. The lambda uses the shared painter and only works while that is active.
    auto coin = [&](double x, double y) {
        p.setPen(QPen(QColor(90, 50, 0), 1));
        QLinearGradient g(x - 6, y - 3, x + 6, y + 3);
        g.setColorAt(0, pal::goldLight);
        g.setColorAt(0.6, pal::gold);
        g.setColorAt(1, pal::goldDark);
        p.setBrush(g);
        p.drawEllipse(QPointF(x, y), 6.5, 3.2);
        p.setPen(QPen(QColor(255, 240, 170), 0.8));
        p.drawEllipse(QPointF(x, y - 0.3), 3.5, 1.5);
    };
    // Later coins cover earlier ones, so the bottom row comes first and the heap builds upward.
    for (auto c : {QPointF(9, 26), QPointF(22, 26), QPointF(15, 27), QPointF(12, 22), QPointF(20, 21), QPointF(16, 17),
                   QPointF(14, 12), QPointF(25, 15)})
        coin(c.x(), c.y());
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Two thin crossed ellipses with one centre make a four-pointed sparkle.
    p.drawEllipse(QPointF(10, 8), 1, 3);
    p.drawEllipse(QPointF(10, 8), 3, 1);
    p.end();
    hardenAlpha(gold, 100);
    savePng(gold, ui.filePath(QStringLiteral("gold.png")));

    // soldier of the gods' army: helmet, blue tabard, spear and round shield
    QImage sol = newSprite(32, 32);
    beginPainter(p, sol, false);
    // These blocks are painted back to front: the face covers part of the helmet, and the hand
    // must follow both shaft and tabard to appear to grip the spear.
    auto rect = [&](int x, int y, int w, int h, QColor c) { p.fillRect(x, y, w, h, c); };
    rect(22, 2, 2, 28, QColor(120, 80, 40));       // spear shaft
    rect(21, 0, 4, 4, QColor(220, 220, 230));       // spear head
    rect(12, 5, 8, 7, QColor(180, 184, 200));       // helmet
    rect(12, 5, 8, 2, QColor(230, 232, 240));
    rect(15, 3, 2, 2, QColor(200, 40, 40));         // plume
    rect(13, 9, 6, 4, QColor(250, 210, 180));       // face
    rect(14, 10, 1, 1, pal::ink);
    rect(17, 10, 1, 1, pal::ink);
    rect(11, 13, 10, 9, QColor(40, 80, 190));       // tabard
    rect(15, 13, 2, 9, QColor(230, 190, 60));       // gold stripe
    rect(20, 14, 3, 3, QColor(250, 210, 180));      // hand on spear
    rect(12, 22, 3, 7, QColor(90, 70, 50));         // legs
    rect(17, 22, 3, 7, QColor(90, 70, 50));
    rect(11, 28, 4, 2, QColor(50, 40, 30));
    rect(17, 28, 4, 2, QColor(50, 40, 30));
    p.end();
    // The figure's blocks are done, so the painter is reopened with the other setting for the
    // round shield, which covers the left part of the tabard.
    beginPainter(p, sol, true);
    QRadialGradient sh(QPointF(8, 16), 8);
    sh.setColorAt(0, QColor(120, 160, 255));
    sh.setColorAt(1, QColor(20, 40, 120));
    p.setPen(QPen(pal::gold, 1.2));
    p.setBrush(sh);
    p.drawEllipse(QPointF(9, 18), 5.5, 6.5);
    p.setBrush(pal::goldLight);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(9, 18), 1.5, 1.5);
    p.end();
    hardenAlpha(sol, 110);
    // The outline comes last, after the alpha is hardened, so that it follows the final
    // silhouette, shield and spear included.
    outline(sol, pal::ink);
    savePng(sol, ui.filePath(QStringLiteral("soldier.png")));
}

void makeUiArt(const QDir& out)
{
    // The six steps share only this directory. Each builds its own images from its own seeds and
    // writes different file names, so their order does not matter.
    const QDir ui = subdir(out, QStringLiteral("ui"));
    makeTitle(ui);
    makeButtons(ui);
    makeSidePanel(ui);
    makeStrips(ui);
    makeWindows(ui);
    makeIcons(ui);
}

} // namespace
} // namespace tvr::art

// makeUiArt sits in an unnamed namespace, yet tvr::art::makeUiArt still finds it within this
// source file. Nothing else here refers to it, so this line is its only link to the outside.
TVR_ART_MODULE(field_ui, &tvr::art::makeUiArt)
