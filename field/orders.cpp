/*
 * Turns mouse input on the field into orders. Each handler first asks taken(), which swallows the
 * click during a battle or, while endwait is 1, hands it to destclick() as the destination of god
 * movechara. What taken() leaves over does something only on gcastle, which opens the command
 * menu, and on a god, which opens its menu or the selection window. Those two paths save the map's
 * position in mapleft and maptop, which destclick() later puts back.
 */
#include "field/orders.h"

#include "battle/battleform.h"
#include "commands/menuform.h"
#include "commands/selectform.h"
#include "fieldview/fieldview.h"
#include "movement/movement.h"
#include "platform/cues.h"
#include "stages/stagesetup.h"
#include "state/gamestate.h"

#include <QEvent>
#include <QMouseEvent>

#include <functional>
#include <map>

namespace tvr {

namespace {

// The map, the towns and the demons' castle answer a press of any mouse button; the controls report the
// left one themselves, this passes on the others.
class AnyButtonPress : public QObject {
public:
    std::map<QObject*, std::function<void(QPoint)>> handlers;
    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        if (ev->type() == QEvent::MouseButtonPress) {
            auto* me = static_cast<QMouseEvent*>(ev);
            auto it = handlers.find(obj);
            // Left presses fall through: the control's own signal reports them, and handling them
            // here too would run the handler twice.
            if (it != handlers.end() && me->button() != Qt::LeftButton) {
                it->second(me->position().toPoint());
                // True ends the event here, so the widget itself does not see this press.
                return true;
            }
        }
        return false;
    }
};

} // namespace

Orders::Orders(FieldView& f, Movement& movement)
    : m_f(f)
    , m_movement(movement)
{
}

// Defined here because the header only forward-declares QObject, and unique_ptr needs the complete
// type to delete it.
Orders::~Orders() = default;

void Orders::connectControls()
{
    // installEventFilter takes no ownership, so the filter must live on in m_anyButton. The
    // lambdas hold this but are tied to the widgets' lifetime, so Orders has to exist as long as
    // clicks can arrive.
    auto filter = std::make_unique<AnyButtonPress>();
    auto press = [&](QWidget* w, std::function<void(QPoint)> h) {
        filter->handlers[w] = h;
        w->installEventFilter(filter.get());
    };

    QObject::connect(m_f.map, &Surface::clicked, m_f.map, [this](QPoint p) { mapMouseDown(p); });
    press(m_f.map, [this](QPoint p) { mapMouseDown(p); });
    for (int i = 1; i <= 5; ++i) {
        Sprite* t = m_f.town[std::size_t(i)];
        QObject::connect(t, &Sprite::pressed, t, [this, i] { townMouseDown(i); });
        press(t, [this, i](QPoint) { townMouseDown(i); });
    }
    QObject::connect(m_f.gcastle, &Sprite::clicked, m_f.gcastle, [this] { gcastleClick(); });
    QObject::connect(m_f.dcastle, &Sprite::pressed, m_f.dcastle, [this] { dcastleMouseDown(); });
    press(m_f.dcastle, [this](QPoint) { dcastleMouseDown(); });
    for (int i = 0; i <= 9; ++i) {
        Sprite* m = m_f.mons[std::size_t(i)];
        QObject::connect(m, &Sprite::clicked, m, [this, i] { monsClick(i); });
    }
    QObject::connect(m_f.bal, &Sprite::clicked, m_f.bal, [this] { bossClick(1); });
    QObject::connect(m_f.bel, &Sprite::clicked, m_f.bel, [this] { bossClick(2); });
    QObject::connect(m_f.sat, &Sprite::clicked, m_f.sat, [this] { bossClick(3); });
    for (int k = 1; k <= 6; ++k) {
        Sprite* god = m_f.god2[std::size_t(k)];
        QObject::connect(god, &Sprite::clicked, god, [this, k] { godClick(k); });
    }
    // Must follow the last press() call, since that lambda uses the local pointer, which is null
    // after the move.
    m_anyButton = std::move(filter);
}

// The first tests of every handler. While a battle window stands over the field its map takes no clicks;
// in destination mode the click names the mover's destination. False leaves the click to normal mode.
bool Orders::taken(double x, double y, bool viewBack)
{
    // Tested before endwait, so a click during a battle leaves a pending destination choice
    // untouched.
    if (battleWindowOpen())
        return true;
    if (state().endwait != 1)
        return false;
    destclick(x, y, viewBack);
    return true;
}

bool Orders::taken(const Sprite* target, bool viewBack)
{
    // The image's corner stands in for the pointer, so a click anywhere on it names the same
    // destination.
    return taken(target->left(), target->top(), viewBack);
}

void Orders::mapMouseDown(QPoint pos)
{
    // The result is dropped: in normal mode a click on the bare map does nothing.
    taken(pos.x(), pos.y(), true);
}

void Orders::townMouseDown(int i)
{
    if (i >= 1 && i <= 5)
        taken(m_f.town[std::size_t(i)], true);
}

void Orders::gcastleClick()
{
    if (!taken(m_f.gcastle, true))
        castleclick();
}

void Orders::dcastleMouseDown()
{
    // With false the map stays where the player has moved it instead of returning to the saved
    // position.
    taken(m_f.dcastle, false);
}

void Orders::monsClick(int i)
{
    if (i >= 0 && i <= 9)
        taken(m_f.mons[std::size_t(i)], false);
}

void Orders::bossClick(int stage)
{
    if (const Sprite* b = stage == 1 ? m_f.bal : stage == 2 ? m_f.bel : stage == 3 ? m_f.sat : nullptr)
        taken(b, true);
}

void Orders::godClick(int k)
{
    // The range test comes first, so a bad k neither indexes the array nor uses up the destination
    // choice.
    if (k >= 1 && k <= 6 && !taken(m_f.god2[std::size_t(k)], true))
        godclick(k);
}

void Orders::correctxy(double srcx, double srcy, int cindex)
{
    GameState& g = state();
    g.endx[cindex] = sat16(snapToCell(srcx));
    g.endy[cindex] = sat16(snapToCell(srcy));
}

void Orders::destclick(double x, double y, bool viewBack)
{
    GameState& g = state();
    playCue(QStringLiteral("\\sound\\ok.wav"));
    // x and y are copies made before the map moves, so restoring the view does not shift the
    // destination.
    if (viewBack) {
        m_f.map->setLeft(g.mapleft);
        m_f.map->setTop(g.maptop);
    }
    // One click settles the choice, even when movechara is outside 1 to 6 and no god gets a
    // destination.
    g.endwait = 0;
    m_f.allclear();
    const int k = g.movechara;
    if (k >= 1 && k <= 6) {
        correctxy(x, y, k);
        m_f.god2[std::size_t(k)]->show();
        m_f.mtimer[std::size_t(k)]->start();
    }
    m_f.settimer();
}

void Orders::godclick(int k)
{
    GameState& g = state();
    playCue(QStringLiteral("\\sound\\click.wav"));
    g.mapleft = toI16(m_f.map->left());
    g.maptop = toI16(m_f.map->top());
    const Sprite* god = m_f.god2[std::size_t(k)];
    // The count also marks the gods found, which the selection window then shows. A god alone
    // gives 1 and opens its own menu; two on the spot give 2 and lead to the selection.
    const int n = m_movement.countchara(double(roundEven(god->left())), double(roundEven(god->top())));
    if (n < 2) {
        MenuForm& menu = godMenu(k);
        m_f.stoptimer();
        menu.showModal();
    } else {
        m_f.stoptimer();
        // Set beforehand, because showSelection() returns only after the pick and whatever it
        // opened are over.
        g.selectmode = 1;
        showSelection(QStringLiteral("操作するキャラを選んで下さい"));
    }
}

void Orders::castleclick()
{
    GameState& g = state();
    g.mapleft = toI16(m_f.map->left());
    g.maptop = toI16(m_f.map->top());
    const StageSetup* s = stagesetup(g.stageno);
    // A stage without a setup counts as an empty castle: n is 0 and Command1 is disabled.
    const int n = s ? m_movement.countchara(s->gcastle.x(), s->gcastle.y()) : 0;
    MenuForm& menu = menuform().get();
    if (n == 0)
        menu.Command1->setEnabled(false);
    playCue(QStringLiteral("\\sound\\click.wav"));
    menu.setbutton1();
    menu.setpos();
    m_f.stoptimer();
    menu.showModal();
}

} // namespace tvr
