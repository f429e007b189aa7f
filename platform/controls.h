// The controls the game's windows are made of: picture surfaces that keep their drawing, image sprites,
// labels, frames, rounded boxes and the animated picture button.
#pragma once

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

namespace tvr {

// Raster operations of a blit; each pixel of the result is computed bit by bit from source and destination.
enum class RasterOp {
    SrcCopy,   // source
    SrcErase,  // source AND NOT destination
    SrcInvert, // source XOR destination
    SrcAnd,    // source AND destination
    SrcPaint,  // source OR destination
    NotSrcCopy // NOT source
};

// Combines a w x h area of src at (sx, sy) into dst at (dx, dy). Areas are clipped to both images.
void blit(QImage& dst, int dx, int dy, int w, int h, const QImage& src, int sx, int sy, RasterOp op);

// A picture surface: a widget whose drawing is kept in an image, so what is drawn on it stays when it is
// covered or hidden. Controls on it are its children.
class Surface : public QWidget {
    Q_OBJECT
public:
    Surface(QWidget* parent, int x, int y, int w, int h);

    QImage& image() { return m_image; }
    const QImage& image() const { return m_image; }
    // Takes a picture as its drawing; with auto size on, the surface takes the picture's size.
    void setPicture(const QImage& picture);
    void setAutoSize(bool on) { m_autoSize = on; }
    void clearTo(const QColor& c);
    void blitFrom(int dx, int dy, int w, int h, const QImage& src, int sx, int sy, RasterOp op);
    void refresh() { update(); }

    int left() const { return x(); }
    int top() const { return y(); }
    bool shown() const { return !isHidden(); }
    void setLeft(int v) { move(v, y()); }
    void setTop(int v) { move(x(), v); }

signals:
    void clicked(QPoint pos);
    void pointerMoved(QPoint pos);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    QImage m_image;
    bool m_autoSize = false;
};

// An image control: a picture at a fractional position, shown or hidden, clicked or pointed at. Its
// transparent parts show what lies behind; clicks on them still belong to it, as they did to the game's
// image controls.
class Sprite : public QWidget {
    Q_OBJECT
public:
    Sprite(QWidget* parent, double left = 0, double top = 0, int w = 32, int h = 32);

    double left() const { return m_left; }
    double top() const { return m_top; }
    void setLeft(double v) { setPos(v, m_top); }
    void setTop(double v) { setPos(m_left, v); }
    void setPos(double left, double top);
    // The control's own visibility flag, whether or not its container is shown.
    bool shown() const { return !isHidden(); }

    const QPixmap& picture() const { return m_picture; }
    void setPicture(const QPixmap& p);
    // Stretches the picture to the control's size instead of taking the picture's size.
    void setStretch(bool on) { m_stretch = on; }

    // For tests and forwarders: acts as a click on the sprite.
    void click() { emit clicked(); }

signals:
    void clicked();
    void pointerMoved(QPoint pos);
    void pressed(QPoint pos);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    double m_left = 0;
    double m_top = 0;
    QPixmap m_picture;
    bool m_stretch = false;
    bool m_down = false;
};

// A text label with a transparent ground that sizes itself to its text (all lines) when auto size is on.
// Line breaks in the game's texts are LF then CR; both are taken as one break.
class Label : public QWidget {
    Q_OBJECT
public:
    Label(QWidget* parent, int x, int y, int w, int h, const QString& text = QString());

    QString text() const { return m_text; }
    bool shown() const { return !isHidden(); }
    void setText(const QString& t);
    void setAutoSize(bool on);
    void setColor(const QColor& c);
    QColor color() const { return m_color; }
    void setAlignment(Qt::Alignment a);
    Qt::Alignment alignment() const { return m_align; }
    void setLabelFont(const QFont& f);
    void setBackground(const QColor& c); // opaque ground; invalid colour = transparent
    void moveTo(int x, int y) { move(x, y); }
    // The size the text takes: widest line, and one line height per line.
    QSize textSize() const;

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    QStringList lines() const;
    QString m_text;
    bool m_autoSize = false;
    QColor m_color = Qt::white;
    QColor m_background;
    Qt::Alignment m_align = Qt::AlignLeft | Qt::AlignTop;
};

// A frame with a caption on a black ground, white caption and line.
class Frame : public QWidget {
    Q_OBJECT
public:
    Frame(QWidget* parent, int x, int y, int w, int h, const QString& caption);
    QString caption() const { return m_caption; }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    QString m_caption;
};

// A filled rounded rectangle with a one-pixel outline (the speech balloons' box).
class RoundBox : public QWidget {
    Q_OBJECT
public:
    RoundBox(QWidget* parent, int x, int y, int w, int h);
    void setColors(const QColor& fill, const QColor& line);
    bool shown() const { return !isHidden(); }
    void setGeometryPx(int x, int y, int w, int h) { setGeometry(x, y, w, h); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor m_fill = Qt::white;
    QColor m_line = Qt::black;
};

// The animated picture button of every command window: a face with a caption that sinks while pressed,
// greys out when disabled, and raises its press event on release over it, or on Enter / Space with focus.
class AniButton : public QWidget {
    Q_OBJECT
public:
    AniButton(QWidget* parent, int x, int y, int w, int h, const QString& caption);

    QString caption() const { return m_caption; }
    bool shown() const { return !isHidden(); }
    void setCaption(const QString& c);
    void setTopPx(int top) { move(x(), top); }
    void setLeftPx(int left) { move(left, y()); }
    // For tests and keyboard: presses the button if it is enabled and shown.
    void click();

signals:
    void pressed();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    QString m_caption;
    bool m_down = false;
};

} // namespace tvr
