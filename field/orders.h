// Orders by clicking: clicks on the map and on its images, in normal mode and in destination mode.
#pragma once

#include <QPoint>

#include <memory>

class QObject;

namespace tvr {

class FieldView;
class Movement;
class Sprite;

class Orders {
public:
    Orders(FieldView& f, Movement& movement);
    ~Orders();
    // Connects the map and its images to the click handlers (called once by the main window).
    void connectControls();

    // The handlers of the map and its images, as a press or click on each arrives.
    void mapMouseDown(QPoint pos);
    void townMouseDown(int i);
    void gcastleClick();
    void dcastleMouseDown();
    void monsClick(int i);
    void bossClick(int stage); // bal 1, bel 2, sat 3
    void godClick(int k);      // elore2 .. gal2

    // Sets god cindex's destination to the cell corner at or above-left of (srcx, srcy).
    void correctxy(double srcx, double srcy, int cindex);

private:
    bool taken(double x, double y, bool viewBack);
    bool taken(const Sprite* target, bool viewBack);
    void destclick(double x, double y, bool viewBack);
    void godclick(int k);
    void castleclick();

    FieldView& m_f;
    Movement& m_movement;
    std::unique_ptr<QObject> m_anyButton;
};

} // namespace tvr
