/*
 * One registered pointer gives the game's parts their way to the field, and small lookups turn a
 * stage, pause mark or menu item into its control. Pause and resume work through the timerflag
 * marks in the game state: stopping records which timers ran, and resuming starts those and clears
 * their marks. The portrait is composed off screen before it is shown.
 */
#include "fieldview/fieldview.h"

#include "platform/pictures.h"
#include "state/gamestate.h"

namespace tvr {

namespace {
FieldView* g_fieldview = nullptr;
} // namespace

FieldView::~FieldView() = default;

FieldView& fieldview()
{
    // The assertion is gone in release builds, so code that may run without a field should ask
    // fieldviewIfLoaded() and test for null. That call also leaves the pictures unloaded.
    Q_ASSERT(g_fieldview);
    g_fieldview->loadPictures();
    return *g_fieldview;
}

FieldView* fieldviewIfLoaded()
{
    return g_fieldview;
}

void setFieldview(FieldView* f)
{
    g_fieldview = f;
}

Sprite* FieldView::boss() const
{
    switch (state().stageno) {
    case 1: return bal;
    case 2: return bel;
    case 3: return sat;
    default: return nullptr;
    }
}

// Mark 9, for example, is dtimer[2].
GameTimer* FieldView::markTimer(int k) const
{
    if (k >= 1 && k <= 6)
        return mtimer[std::size_t(k)];
    if (k >= 7 && k <= 16)
        return dtimer[std::size_t(k - 7)];
    return nullptr;
}

void FieldView::stoptimer()
{
    GameState& g = state();
    for (int k = 1; k <= 16; ++k) {
        GameTimer* t = markTimer(k);
        // Timers already stopped are passed over with their marks untouched, so a second
        // stoptimer() loses nothing, but a single settimer() then resumes everything.
        if (t->enabled()) {
            t->stop();
            g.timerflag[k] = 1;
        }
    }
}

void FieldView::settimer()
{
    GameState& g = state();
    for (int k = 1; k <= 16; ++k) {
        if (g.timerflag[k] == 1) {
            g.timerflag[k] = 0;
            markTimer(k)->start();
        }
    }
}

int FieldView::talkset4(const QString& words, int tleft, int ttop)
{
    talkword3->setText(words);
    talkword3->move(tleft, ttop);
    talkword3->show();
    return 0;
}

int FieldView::visualset1(const QString& charaname)
{
    const auto pic = loadPicture(QStringLiteral("\\visual\\%1dis.bmp").arg(charaname));
    if (!pic)
        return 0;
    // srcpic is also where a stage's tile sheet is kept, so after this chipcopy would draw from
    // the portrait until the sheet is loaded again.
    srcpic = pic->convertToFormat(QImage::Format_RGB32);
    // Take the panel's own picture from under the portrait box, then put the figure over it.
    bigchara->move(192, bigchara->y());
    workpic = sidebox->grab(QRect(10, 10, 180, 390)).toImage().convertToFormat(QImage::Format_RGB32);
    bigchara->move(10, bigchara->y());
    // The sheet's right half is the mask and its left half the figure. Where the mask is white the
    // panel is inverted, and a white figure pixel inverts it back: 0x30 becomes 0xCF, then 0x30
    // again. Where the mask is black the result is black, and the XOR leaves the figure's own
    // colour.
    blit(workpic, 0, 0, 180, 390, srcpic, 180, 0, RasterOp::SrcErase);
    blit(workpic, 0, 0, 180, 390, srcpic, 0, 0, RasterOp::SrcInvert);
    bigchara->blitFrom(0, 0, 180, 390, workpic, 0, 0, RasterOp::SrcCopy);
    bigchara->refresh();
    bigchara->show();
    return 0;
}

Sprite* FieldView::sideItem(int item) const
{
    if (item < 1 || item > 5)
        return nullptr;
    return m_sideItems[std::size_t(item)];
}

void FieldView::setSideFace(int item, int face)
{
    if (item < 1 || item > 5 || face < 1 || face > 3)
        return;
    m_sideItems[std::size_t(item)]->setPicture(m_sideFaces[std::size_t(item)][std::size_t(face)]);
}

const QPixmap& FieldView::sideFace(int item, int face) const
{
    // Static, so that the returned reference stays valid after the call.
    static const QPixmap none;
    if (item < 1 || item > 5 || face < 1 || face > 3)
        return none;
    return m_sideFaces[std::size_t(item)][std::size_t(face)];
}

bool ontown(int k)
{
    if (k < 1 || k > 6)
        return false;
    FieldView& f = fieldview();
    const Sprite* god = f.god2[std::size_t(k)];
    for (int n = 1; n <= 5; ++n) {
        const Sprite* t = f.town[std::size_t(n)];
        if (god->left() == t->left() && god->top() == t->top())
            return true;
    }
    return false;
}

} // namespace tvr
