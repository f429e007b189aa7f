// Backdrops of the story scenes: map/castle1.bmp, the hall of the gods' castle
// where the gods meet (320x320; they stand on its floor, lower two thirds, at
// places such as (128,160), (224,96), (32,232)), and map/black.bmp.
#include "art.h"

#include <cmath>

namespace tvr::art {
namespace {

void makeHall(const QDir& out)
{
    const int W = 320, H = 320;
    const int floorTop = 92; // where the back wall meets the floor
    QImage img = newImage(W, H, Qt::black);

    // back wall: pale stone blocks, warmer towards the middle
    stoneFill(img, QRect(0, 0, W, floorTop), seedFor("hall-wall"), QColor(150, 140, 150));

    // floor: marble squares in perspective, a red carpet down the middle
    const double vx = 160, vy = -140; // vanishing point above the picture
    for (int y = floorTop; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const double depth = (y - vy) / double(floorTop - vy); // 1 at the wall line, grows toward the viewer
            const double u = (x - vx) / depth;                      // floor coordinate across
            const double v = 160.0 / (y - vy) * 100.0;              // floor coordinate into the picture
            const int iu = int(std::floor(u / 28.0)), iv = int(std::floor(v * 0.3));
            const bool light = ((iu + iv) & 1) == 0;
            QColor c = light ? QColor(222, 214, 200) : QColor(120, 96, 110);
            const double fu = u / 28.0 - iu, fv = v * 0.3 - iv;
            if (fu < 0.04 || fv < 0.05)
                c = QColor(70, 56, 60);
            c = shade(c, 0.92 + 0.12 * fbm(u, v * 40, 6, 2, 77));
            if (std::abs(u) < 34) { // carpet with gold borders
                c = std::abs(u) > 30 ? QColor(230, 180, 60) : shade(QColor(150, 20, 30), 0.9 + 0.15 * hash2(int(u), int(v * 90), 5));
                if (std::abs(u) > 26 && std::abs(u) <= 30)
                    c = QColor(110, 10, 20);
            }
            // light falls from the high windows: brighter towards the back, darker at the front edges
            const double lit = 1.05 - 0.25 * (y - floorTop) / double(H - floorTop) - 0.25 * std::pow(std::abs(x - vx) / 160.0, 2);
            img.setPixelColor(x, y, shade(c, lit));
        }

    QPainter p;
    beginPainter(p, img, true);
    // skirting where wall meets floor
    p.fillRect(QRect(0, floorTop - 6, W, 6), QColor(70, 56, 66));
    p.fillRect(QRect(0, floorTop - 6, W, 1), QColor(200, 190, 200));
    // tall arched window at the back with sky and light
    QPainterPath arch;
    arch.moveTo(136, floorTop - 12);
    arch.lineTo(136, 28);
    arch.arcTo(QRectF(136, 6, 48, 44), 180, -180);
    arch.lineTo(184, floorTop - 12);
    arch.closeSubpath();
    QLinearGradient sky(0, 6, 0, floorTop);
    sky.setColorAt(0, QColor(120, 170, 255));
    sky.setColorAt(1, QColor(255, 240, 200));
    p.setPen(QPen(QColor(60, 46, 50), 3));
    p.setBrush(sky);
    p.drawPath(arch);
    p.setPen(QPen(QColor(60, 46, 50), 2));
    p.drawLine(160, 10, 160, floorTop - 12);
    p.drawLine(136, 50, 184, 50);
    // sunbeam onto the carpet
    QLinearGradient beam(0, 20, 0, 300);
    beam.setColorAt(0, QColor(255, 240, 190, 110));
    beam.setColorAt(1, QColor(255, 240, 190, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(beam);
    p.drawPolygon(QPolygonF({QPointF(140, 30), QPointF(180, 30), QPointF(230, 300), QPointF(90, 300)}));
    // banners between the pillars: deep blue with a gold sun
    for (double bx : {84.0, 236.0}) {
        QPainterPath ban;
        ban.moveTo(bx - 17, 8);
        ban.lineTo(bx + 17, 8);
        ban.lineTo(bx + 17, 70);
        ban.lineTo(bx, 60);
        ban.lineTo(bx - 17, 70);
        ban.closeSubpath();
        QLinearGradient bg(bx - 17, 0, bx + 17, 0);
        bg.setColorAt(0, QColor(20, 40, 130));
        bg.setColorAt(0.5, QColor(50, 90, 200));
        bg.setColorAt(1, QColor(16, 30, 100));
        p.setPen(QPen(QColor(230, 180, 60), 2));
        p.setBrush(bg);
        p.drawPath(ban);
        p.fillRect(QRectF(bx - 20, 5, 40, 4), QColor(120, 80, 30));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 210, 80));
        p.drawEllipse(QPointF(bx, 32), 7, 7);
        for (int i = 0; i < 8; ++i) {
            const double a = i * 3.14159265 / 4;
            p.drawPolygon(QPolygonF({QPointF(bx + std::cos(a) * 8, 32 + std::sin(a) * 8),
                                     QPointF(bx + std::cos(a + 0.2) * 13, 32 + std::sin(a + 0.2) * 13),
                                     QPointF(bx + std::cos(a - 0.2) * 13, 32 + std::sin(a - 0.2) * 13)}));
        }
    }
    // torches on the wall with warm glow
    for (double tx : {118.0, 202.0}) {
        QRadialGradient glow(QPointF(tx, 50), 60);
        glow.setColorAt(0, QColor(255, 190, 90, 150));
        glow.setColorAt(1, QColor(255, 140, 40, 0));
        p.setBrush(glow);
        p.drawEllipse(QPointF(tx, 50), 60, 60);
        p.setBrush(QColor(90, 60, 40));
        p.drawRect(QRectF(tx - 2, 50, 4, 14));
        p.setBrush(QColor(255, 160, 40));
        p.drawEllipse(QPointF(tx, 46), 4, 7);
        p.setBrush(QColor(255, 240, 160));
        p.drawEllipse(QPointF(tx, 48), 2, 4);
    }
    // pillars: two at the back, two great ones at the front edges
    auto pillar = [&](double x, double top, double bottom, double w) {
        QLinearGradient g(x - w / 2, 0, x + w / 2, 0);
        g.setColorAt(0, QColor(110, 100, 110));
        g.setColorAt(0.3, QColor(240, 236, 232));
        g.setColorAt(0.7, QColor(170, 160, 166));
        g.setColorAt(1, QColor(70, 60, 70));
        p.setPen(QPen(QColor(40, 30, 36), 1));
        p.setBrush(g);
        p.drawRect(QRectF(x - w / 2, top, w, bottom - top));
        for (int i = 1; i < 4; ++i)
            p.drawLine(QPointF(x - w / 2 + i * w / 4, top + 8), QPointF(x - w / 2 + i * w / 4, bottom - 8));
        QLinearGradient cap(0, top - 8, 0, top + 2);
        cap.setColorAt(0, QColor(250, 220, 120));
        cap.setColorAt(1, QColor(160, 110, 30));
        p.setBrush(cap);
        p.drawRect(QRectF(x - w / 2 - 4, top - 8, w + 8, 10));
        p.drawRect(QRectF(x - w / 2 - 5, bottom - 6, w + 10, 8));
    };
    pillar(40, 8, floorTop, 22);
    pillar(280, 8, floorTop, 22);
    // front pillars stand in front of the floor at the sides
    p.setBrush(QColor(0, 0, 0, 90));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(8, 316), 22, 6);
    p.drawEllipse(QPointF(312, 316), 22, 6);
    pillar(6, 8, 320, 30);
    pillar(314, 8, 320, 30);
    // throne at the back on a dais
    p.setBrush(QColor(100, 20, 30));
    p.setPen(QPen(QColor(230, 180, 60), 1.5));
    p.drawRect(QRectF(146, floorTop - 34, 28, 30));
    p.setBrush(QColor(230, 180, 60));
    p.drawRect(QRectF(142, floorTop - 6, 36, 6));
    p.drawEllipse(QPointF(160, floorTop - 40), 6, 6);
    p.end();
    vignette(img, 0.55);
    saveBmp24(img, out.filePath(QStringLiteral("map/castle1.bmp")));

    saveBmp24(newImage(W, H, Qt::black), out.filePath(QStringLiteral("map/black.bmp")));
}

} // namespace
} // namespace tvr::art

TVR_ART_MODULE(field_scenes, &tvr::art::makeHall)
