// Narration and the two speech balloons of the event picture, and the three tail pictures.
#include "fieldview/fieldview.h"
#include "platform/controls.h"
#include "story/eventpicture.h"
#include "story/sceneengine.h"

#include <QPainter>

namespace tvr {

namespace {

// A tail is white with a black outline; its joining row (or column) is all white, so that laid over the
// box's border it opens the border where the tail leaves the box.
constexpr QRgb W = 0xffffffffu;
constexpr QRgb B = 0xff000000u;
constexpr QRgb _ = 0x00000000u;

// The down tail: 5 pixels wide under the box, narrowing to its point 7 rows lower, at the picture's
// top-left corner.
constexpr QRgb kDownTail[8][5] = {
    { W, W, W, W, W },
    { B, W, W, W, B },
    { B, W, W, B, _ },
    { B, W, W, B, _ },
    { B, W, B, _, _ },
    { B, W, B, _, _ },
    { B, B, _, _, _ },
    { B, _, _, _, _ },
};

// The side tail: 5 pixels tall, pointing left 7 pixels from the box's left side, at the picture's
// top-right corner (column 6 here is the picture's column 31).
constexpr QRgb kSideTail[5][7] = {
    { B, B, B, B, B, B, W },
    { _, B, W, W, W, W, W },
    { _, _, B, W, W, W, W },
    { _, _, _, B, B, W, W },
    { _, _, _, _, _, B, W },
};

QPixmap downTail()
{
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 5; ++x)
            img.setPixel(x, y, kDownTail[y][x]);
    return QPixmap::fromImage(img);
}

QPixmap sideTail()
{
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            img.setPixel(25 + x, y, kSideTail[y][x]);
    return QPixmap::fromImage(img);
}

} // namespace

void SceneEngine::drawTails()
{
    const QPixmap down = downTail();
    m_p.huki->setPicture(down);
    m_p.huki2->setPicture(down);
    m_p.huki3->setPicture(sideTail());
}

void SceneEngine::talkset1(const QString& words, int tleft, int ttop)
{
    m_p.talkword->setText(words);
    m_p.talkword->move(tleft, ttop);
    m_p.talkword->show();
}

void SceneEngine::balloon(Label* word, RoundBox* box, Sprite* tail, const QString& words, int tleft, int ttop,
                          int hukip)
{
    // Tail 1 below the box's left end, 2 below its right end, 3 the side tail at its left; a tail this call
    // does not use keeps its state.
    switch (hukip) {
    case 1: placeBalloon(word, box, tail, BalloonTail::BelowLeft, words, tleft, ttop); break;
    case 2: placeBalloon(word, box, tail, BalloonTail::BelowRight, words, tleft, ttop); break;
    case 3: placeBalloon(word, box, m_p.huki3, BalloonTail::LeftSide, words, tleft, ttop); break;
    default: placeBalloon(word, box, nullptr, BalloonTail::None, words, tleft, ttop); break;
    }
}

void SceneEngine::talkset2(const QString& words, int tleft, int ttop, int hukip)
{
    balloon(m_p.talkword, m_p.talkbox, m_p.huki, words, tleft, ttop, hukip);
}

void SceneEngine::talkset3(const QString& words, int tleft, int ttop, int hukip)
{
    balloon(m_p.talkword2, m_p.talkbox2, m_p.huki2, words, tleft, ttop, hukip);
}

} // namespace tvr
