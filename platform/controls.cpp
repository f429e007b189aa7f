/*
 * Paints the game's widgets by hand with QPainter and turns mouse and key input into signals. A
 * changed text, colour or picture is stored and followed by update(), so paintEvent later works
 * from the stored members. A surface differs: drawing lands in its image at once through blit, and
 * painting just copies the exposed part out. Some controls signal on the press itself, while
 * sprites and buttons wait for a release inside them. Balloon placement joins a label, a box and a
 * sprite, measuring the text first and then moving the pieces into the parent's area.
 */
#include "platform/controls.h"

#include "platform/program.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tvr {

namespace {
// A double click arrives as press, release, double click, release. The first press and release are the
// click; the double-click event is not a second one (Qt would pass it on as another press), so every
// control takes it and does nothing.
void swallowDoubleClick(QMouseEvent* e)
{
    e->accept();
}
} // namespace

// Both images are worked on as RGB32, so a destination in another format is converted in place and
// stays converted. A null image on either side makes the call do nothing.
void blit(QImage& dst, int dx, int dy, int w, int h, const QImage& src, int sx, int sy, RasterOp op)
{
    if (dst.isNull() || src.isNull())
        return;
    if (dst.format() != QImage::Format_RGB32)
        dst = dst.convertToFormat(QImage::Format_RGB32);
    // When an image is blitted onto itself, s still holds the old pixels: the first scanLine() on
    // dst detaches it from the shared data, so overlapping areas read correctly.
    const QImage s = src.format() == QImage::Format_RGB32 ? src : src.convertToFormat(QImage::Format_RGB32);
    // Clip to both images.
    if (sx < 0) { dx -= sx; w += sx; sx = 0; }
    // A cut on one image moves the start on the other: sy = -5, dy = 10, h = 20 becomes sy = 0, dy
    // = 15, h = 15. Destination cuts come second because a source cut can lift a negative dx or
    // dy.
    if (sy < 0) { dy -= sy; h += sy; sy = 0; }
    if (dx < 0) { sx -= dx; w += dx; dx = 0; }
    if (dy < 0) { sy -= dy; h += dy; dy = 0; }
    w = std::min({ w, s.width() - sx, dst.width() - dx });
    h = std::min({ h, s.height() - sy, dst.height() - dy });
    if (w <= 0 || h <= 0)
        return;
    for (int y = 0; y < h; ++y) {
        const QRgb* sp = reinterpret_cast<const QRgb*>(s.constScanLine(sy + y)) + sx;
        QRgb* dp = reinterpret_cast<QRgb*>(dst.scanLine(dy + y)) + dx;
        for (int x = 0; x < w; ++x) {
            const quint32 a = sp[x] & 0xffffffu;
            const quint32 b = dp[x] & 0xffffffu;
            quint32 r = 0;
            switch (op) {
            case RasterOp::SrcCopy: r = a; break;
            case RasterOp::SrcErase: r = a & ~b; break;
            case RasterOp::SrcInvert: r = a ^ b; break;
            case RasterOp::SrcAnd: r = a & b; break;
            case RasterOp::SrcPaint: r = a | b; break;
            case RasterOp::NotSrcCopy: r = ~a; break;
            }
            // NotSrcCopy also sets the unused top byte, so the result is cut to 24 bits before the
            // opaque alpha goes in.
            dp[x] = 0xff000000u | (r & 0xffffffu);
        }
    }
}

// ---- Surface

Surface::Surface(QWidget* parent, int x, int y, int w, int h)
    : QWidget(parent)
{
    setGeometry(x, y, w, h);
    m_image = QImage(std::max(w, 1), std::max(h, 1), QImage::Format_RGB32);
    m_image.fill(Qt::black);
    // Qt then leaves the ground unpainted, so paintEvent must cover the whole exposed area; its
    // black fill does so where the image is smaller than the widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Surface::setPicture(const QImage& picture)
{
    // With auto size the widget follows the picture. Otherwise the image is remade at the widget's
    // size, with the picture at the top left on black and any excess cut off.
    if (m_autoSize) {
        m_image = picture.convertToFormat(QImage::Format_RGB32);
        resize(m_image.size());
    } else {
        m_image = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        m_image.fill(Qt::black);
        QPainter p(&m_image);
        p.drawImage(0, 0, picture);
    }
    update();
}

void Surface::clearTo(const QColor& c)
{
    // The image does not follow a resize of the widget by itself, so a stale size is put right
    // before filling.
    if (m_image.size() != size())
        m_image = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    m_image.fill(c);
    update();
}

void Surface::blitFrom(int dx, int dy, int w, int h, const QImage& src, int sx, int sy, RasterOp op)
{
    blit(m_image, dx, dy, w, h, src, sx, sy, op);
    update(QRect(dx, dy, w, h));
}

void Surface::paintEvent(QPaintEvent* e)
{
    QPainter p(this);
    const QRect r = e->rect();
    p.fillRect(r, Qt::black);
    p.drawImage(r.topLeft(), m_image, r);
}

void Surface::mouseDoubleClickEvent(QMouseEvent* e)
{
    swallowDoubleClick(e);
}

void Surface::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        emit clicked(e->position().toPoint());
}

void Surface::mouseMoveEvent(QMouseEvent* e)
{
    emit pointerMoved(e->position().toPoint());
}

// ---- Sprite

Sprite::Sprite(QWidget* parent, double left, double top, int w, int h)
    : QWidget(parent)
{
    resize(w, h);
    setPos(left, top);
    setMouseTracking(true);
}

void Sprite::setPos(double left, double top)
{
    // The exact values are what left() and top() return; only the widget is rounded, with halves
    // going away from zero (10.5 to 11, -10.5 to -11).
    m_left = left;
    m_top = top;
    // Fractional positions are kept for the rules; the picture stands at the nearest pixel.
    move(int(std::lround(left)), int(std::lround(top)));
}

void Sprite::setPicture(const QPixmap& p)
{
    m_picture = p;
    if (!m_stretch && !p.isNull())
        resize(p.size());
    update();
}

// Finds the smallest rectangle around pixels with alpha above 0, in picture coordinates and
// regardless of stretching. A wholly transparent picture gives a null rectangle. Each call on a
// picture with alpha scans every pixel.
QRect Sprite::drawnRect() const
{
    if (m_picture.isNull())
        return rect();
    const QImage img = m_picture.toImage();
    if (!img.hasAlphaChannel())
        return QRect(QPoint(0, 0), img.size());
    QRect drawn;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) > 0)
                drawn |= QRect(x, y, 1, 1);
    return drawn;
}

void Sprite::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        return;
    QPainter p(this);
    if (m_stretch)
        p.drawPixmap(rect(), m_picture);
    else
        p.drawPixmap(0, 0, m_picture);
}

void Sprite::mouseDoubleClickEvent(QMouseEvent* e)
{
    swallowDoubleClick(e);
}

void Sprite::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    m_down = true;
    emit pressed(e->position().toPoint());
}

void Sprite::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !m_down)
        return;
    // Cleared before the signal, so a handler that opens a modal window leaves no press pending.
    // The release after a double click finds it already false and sends nothing.
    m_down = false;
    if (rect().contains(e->position().toPoint()))
        emit clicked();
}

void Sprite::mouseMoveEvent(QMouseEvent* e)
{
    emit pointerMoved(e->position().toPoint());
}

// ---- Label

Label::Label(QWidget* parent, int x, int y, int w, int h, const QString& text)
    : QWidget(parent)
    , m_text(text)
{
    setGeometry(x, y, w, h);
    setFont(gothicFont(9.75));
}

QStringList Label::lines() const
{
    QString t = m_text;
    t.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.remove(QLatin1Char('\r'));
    // Empty text still splits into one empty line, so textSize() gives it one line height. A lone
    // CR has been dropped above without making a break.
    return t.split(QLatin1Char('\n'));
}

QSize Label::textSize() const
{
    const QFontMetrics fm(font());
    int w = 0;
    const QStringList ls = lines();
    for (const QString& l : ls)
        w = std::max(w, fm.horizontalAdvance(l));
    return QSize(w, int(ls.size()) * fm.height());
}

void Label::setText(const QString& t)
{
    m_text = t;
    if (m_autoSize)
        resize(textSize().expandedTo(QSize(1, 1)));
    update();
}

void Label::setAutoSize(bool on)
{
    m_autoSize = on;
    if (on)
        resize(textSize().expandedTo(QSize(1, 1)));
}

void Label::setColor(const QColor& c)
{
    m_color = c;
    update();
}

void Label::setAlignment(Qt::Alignment a)
{
    m_align = a;
    update();
}

void Label::setLabelFont(const QFont& f)
{
    setFont(f);
    if (m_autoSize)
        resize(textSize().expandedTo(QSize(1, 1)));
    update();
}

void Label::setBackground(const QColor& c)
{
    m_background = c;
    update();
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (m_background.isValid())
        p.fillRect(rect(), m_background);
    p.setPen(m_color);
    p.setFont(font());
    const QFontMetrics fm(font());
    const QStringList ls = lines();
    const int total = int(ls.size()) * fm.height();
    int y = 0;
    // Other vertical flags leave the text at the top. Two lines of 13 pixels in a label 40 high
    // start at (40 - 26) / 2 = 7; text taller than the label starts above it and is cut at both
    // ends.
    if (m_align & Qt::AlignVCenter)
        y = (height() - total) / 2;
    for (const QString& l : ls) {
        QRect r(0, y, width(), fm.height());
        p.drawText(r, int((m_align & Qt::AlignHorizontal_Mask) | Qt::AlignTop), l);
        y += fm.height();
    }
}

void Label::mouseDoubleClickEvent(QMouseEvent* e)
{
    swallowDoubleClick(e);
}

void Label::mousePressEvent(QMouseEvent* e)
{
    // Other buttons go on to QWidget, which ignores them, so the parent widget gets the event.
    if (e->button() == Qt::LeftButton)
        emit clicked();
    else
        QWidget::mousePressEvent(e);
}

// ---- Frame

Frame::Frame(QWidget* parent, int x, int y, int w, int h, const QString& caption)
    : QWidget(parent)
    , m_caption(caption)
{
    setGeometry(x, y, w, h);
    setFont(gothicFont(9));
}

void Frame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    const QFontMetrics fm(font());
    const int cy = fm.height() / 2;
    p.setPen(QColor(200, 200, 200));
    const int tw = fm.horizontalAdvance(m_caption);
    // The top line runs through the middle of the caption's height and leaves a gap for it. A
    // caption 40 wide covers 9 to 49, between the stub ending at 6 and the line resuming at 52.
    p.drawLine(0, cy, 6, cy);
    p.drawLine(tw + 12, cy, width() - 1, cy);
    p.drawLine(0, cy, 0, height() - 1);
    p.drawLine(width() - 1, cy, width() - 1, height() - 1);
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
    p.setPen(Qt::white);
    p.drawText(QRect(9, 0, tw + 2, fm.height()), Qt::AlignLeft | Qt::AlignTop, m_caption);
}

void Frame::mouseDoubleClickEvent(QMouseEvent* e)
{
    swallowDoubleClick(e);
}

void Frame::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        emit clicked();
}

// ---- RoundBox

RoundBox::RoundBox(QWidget* parent, int x, int y, int w, int h)
    : QWidget(parent)
{
    setGeometry(x, y, w, h);
}

void RoundBox::setColors(const QColor& fill, const QColor& line)
{
    m_fill = fill;
    m_line = line;
    update();
}

void RoundBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath path;
    // The half-pixel inset puts the one-pixel outline on pixel centres; on the widget's edge it
    // would blur over two pixels and lose its outer half.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // Small boxes get a smaller radius: a height of 10 leaves 9 after the inset, so at most 4.5.
    const double radius = std::min(8.0, std::min(r.width(), r.height()) / 2.0);
    path.addRoundedRect(r, radius, radius);
    p.fillPath(path, m_fill);
    p.setPen(QPen(m_line, 1));
    p.drawPath(path);
}

// ---- Balloons

namespace {
// How far `r` must move to lie inside `area` (to its left or top edge when it is the larger).
int shiftInto(int lo, int hi, int areaLo, int areaHi)
{
    if (lo < areaLo)
        return areaLo - lo;
    // For an area of 0 to 99, a span of 90 to 110 moves by -11. A span of 0 to 120 cannot fit: the
    // larger of -21 and 0 keeps its start in view.
    if (hi > areaHi)
        return std::max(areaHi - hi, areaLo - lo);
    return 0;
}
} // namespace

// The three widgets need a common parent, since one set of coordinates places them all. The box is
// measured from the text, while the label resizes itself only when its auto size is on.
void placeBalloon(Label* word, RoundBox* box, Sprite* tail, BalloonTail at, const QString& words, int tleft, int ttop)
{
    word->setText(words);
    const QSize text = word->textSize();
    // Five pixels of margin on each side: text of 100 x 26 at (50, 60) gives a box of 110 x 36 at
    // (45, 55).
    QRect b(tleft - 5, ttop - 5, text.width() + 10, text.height() + 10);
    const int bottom = b.top() + b.height() - 1;
    QPoint t;
    switch (at) {
    case BalloonTail::BelowLeft: t = QPoint(b.left() + 8, bottom); break;
    case BalloonTail::BelowRight: t = QPoint(b.left() + b.width() - 12, bottom); break;
    case BalloonTail::LeftSide: t = QPoint(b.left() - 31, b.top() + b.height() - 12); break;
    // The tail is left exactly as it was, so one still showing is not hidden here.
    case BalloonTail::None: tail = nullptr; break;
    }
    const QRect area = word->parentWidget() ? word->parentWidget()->rect() : QRect();
    // Only the visible pixels of the tail have to fit, so its transparent margins may lie outside
    // the parent.
    const QRect drawn = tail ? tail->drawnRect() : QRect();
    const QRect wedge = drawn.translated(t);
    // What moves with the box: a side tail wholly, a tail below only up and down.
    const QRect across = at == BalloonTail::LeftSide ? (b | wedge) : b;
    const QRect upDown = tail ? (b | wedge) : b;
    const QPoint d(area.isEmpty() ? 0 : shiftInto(across.left(), across.right(), area.left(), area.right()),
                   area.isEmpty() ? 0 : shiftInto(upDown.top(), upDown.bottom(), area.top(), area.bottom()));
    b.translate(d);
    if (at == BalloonTail::LeftSide) {
        t += d;
    } else if (tail) {
        t.ry() += d.y();
        // Under the box: between its place below the left end and below the right end; then inside.
        int lo = b.left() + 8, hi = std::max(lo, b.left() + b.width() - 12);
        // The tail keeps its x while the box slides, unless it would leave the box's underside. A
        // box 110 wide moved from 45 to 15 allows 23 to 113, so a tail at 143 goes to 113 and one
        // at 53 stays. Boxes narrower than 20 would put hi below lo, which std::clamp does not
        // allow, hence the max above.
        t.setX(std::clamp(t.x(), lo, hi));
        if (!area.isEmpty())
            t.rx() += shiftInto(t.x() + drawn.left(), t.x() + drawn.right(), area.left(), area.right());
    }
    word->move(tleft + d.x(), ttop + d.y());
    word->show();
    box->setGeometryPx(b.left(), b.top(), b.width(), b.height());
    box->show();
    if (tail) {
        tail->setPos(t.x(), t.y());
        tail->show();
    }
}

// ---- AniButton

AniButton::AniButton(QWidget* parent, int x, int y, int w, int h, const QString& caption)
    : QWidget(parent)
    , m_caption(caption)
{
    setGeometry(x, y, w, h);
    setFocusPolicy(Qt::StrongFocus);
    setFont(gothicFont(h >= 20 ? 9.75 : 8.25));
}

void AniButton::setCaption(const QString& c)
{
    m_caption = c;
    update();
}

// Mouse and keyboard both end here, so one test covers them. A button inside a hidden window
// counts as not visible and sends nothing.
void AniButton::click()
{
    if (isEnabled() && isVisible())
        emit pressed();
}

void AniButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool on = isEnabled();
    const bool down = m_down && on;
    // A lacquered plate with a gold rim, the face of every command of the game.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    if (!on) {
        g.setColorAt(0, QColor(70, 70, 78));
        g.setColorAt(1, QColor(40, 40, 46));
    } else if (down) {
        g.setColorAt(0, QColor(18, 28, 70));
        g.setColorAt(1, QColor(44, 64, 140));
    } else {
        g.setColorAt(0, QColor(64, 88, 176));
        g.setColorAt(0.5, QColor(32, 48, 120));
        g.setColorAt(1, QColor(16, 24, 72));
    }
    p.setBrush(g);
    p.setPen(QPen(on ? QColor(214, 178, 88) : QColor(110, 110, 110), 1));
    p.drawRoundedRect(r, 3, 3);
    if (on && !down) {
        p.setPen(QColor(255, 255, 255, 70));
        p.drawLine(QPointF(r.left() + 3, r.top() + 1.5), QPointF(r.right() - 3, r.top() + 1.5));
    }
    if (hasFocus() && on) {
        p.setPen(QPen(QColor(255, 230, 140, 160), 1, Qt::DotLine));
        // Without this the gradient brush still set on the painter would fill the focus ring.
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(2, 2, -2, -2), 2, 2);
    }
    p.setFont(font());
    const QRect tr = rect().translated(down ? 1 : 0, down ? 1 : 0);
    if (on) {
        p.setPen(QColor(0, 0, 0, 160));
        p.drawText(tr.translated(1, 1), Qt::AlignCenter, m_caption);
    }
    p.setPen(on ? QColor(250, 246, 230) : QColor(140, 140, 140));
    p.drawText(tr, Qt::AlignCenter, m_caption);
}

void AniButton::mouseDoubleClickEvent(QMouseEvent* e)
{
    swallowDoubleClick(e);
}

void AniButton::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !isEnabled())
        return;
    m_down = true;
    update();
}

void AniButton::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !m_down)
        return;
    m_down = false;
    update();
    if (rect().contains(e->position().toPoint()))
        click();
}

void AniButton::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space) {
        // Returning without the base class keeps the key accepted, so it does not travel on to the
        // parent.
        click();
        return;
    }
    QWidget::keyPressEvent(e);
}

void AniButton::changeEvent(QEvent* e)
{
    // A button disabled while held forgets the press, so it does not look sunk when enabled again
    // and a late release does not fire it.
    if (e->type() == QEvent::EnabledChange) {
        m_down = false;
        update();
    }
    QWidget::changeEvent(e);
}

} // namespace tvr
