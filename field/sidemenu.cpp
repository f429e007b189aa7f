/*
 * Pointer moves light an item and put the unlocked others back to their normal face, while clicks
 * run the item's action. Both paths give way while a battle window is open. Lighting skips locked
 * items, so these keep whatever face they were last given. Save, load and about stop the field's
 * movement timers before their window is shown, and nothing here starts them again.
 */
#include "field/sidemenu.h"

#include "battle/battleform.h"
#include "commands/aboutform.h"
#include "commands/menuform.h"
#include "field/helpview.h"
#include "fieldview/fieldview.h"
#include "platform/cues.h"
#include "platform/program.h"
#include "state/gamestate.h"

namespace tvr {

namespace {
constexpr int kSave = 1, kLoad = 2, kHelp = 3, kAbout = 4, kEnd = 5;
constexpr int kNormal = 1, kLit = 2;

bool locked(int item)
{
    return state().menulock[item] != 0;
}
} // namespace

SideMenu::SideMenu(FieldView& f)
    : m_f(f)
{
}

void SideMenu::connectControls()
{
    // item is captured by value, so each connection keeps its own number. The form is the context
    // object and ends the connections when it goes; the lambdas hold a bare this, so the SideMenu
    // has to last as long as they can fire.
    for (int item = 1; item <= 5; ++item) {
        Sprite* s = m_f.sideItem(item);
        QObject::connect(s, &Sprite::pointerMoved, &m_f.form(), [this, item] { pointAt(item); });
    }
    QObject::connect(m_f.sideItem(kSave), &Sprite::clicked, &m_f.form(), [this] { msaveClick(); });
    QObject::connect(m_f.sideItem(kLoad), &Sprite::clicked, &m_f.form(), [this] { mloadClick(); });
    QObject::connect(m_f.sideItem(kHelp), &Sprite::clicked, &m_f.form(), [this] { mhelpClick(); });
    QObject::connect(m_f.sideItem(kAbout), &Sprite::clicked, &m_f.form(), [this] { maboutClick(); });
    QObject::connect(m_f.sideItem(kEnd), &Sprite::clicked, &m_f.form(), [this] { mendClick(); });

    for (Surface* s : { m_f.map, m_f.sidebox, m_f.ibentmap }) {
        // Without tracking, Qt reports moves only while a button is held, and a lit item would
        // stay lit after the pointer left it.
        s->setMouseTracking(true);
        QObject::connect(s, &Surface::pointerMoved, &m_f.form(), [this] { reset(); });
    }
    // Only the panel's own background resets the items: a move over the portrait or the stage labels stays
    // with them instead of passing on to the panel.
    for (QWidget* w : std::initializer_list<QWidget*> { m_f.bigchara, m_f.stageLabel, m_f.stagebox }) {
        w->setMouseTracking(true);
        w->setAttribute(Qt::WA_NoMousePropagation);
    }
}

void SideMenu::reset()
{
    if (battleWindowOpen())
        return;
    for (int item = 1; item <= 5; ++item)
        if (!locked(item))
            m_f.setSideFace(item, kNormal);
}

void SideMenu::pointAt(int item)
{
    if (battleWindowOpen())
        return;
    if (item == kHelp) {
        // Help lights itself and leaves the others as they are.
        if (!locked(kHelp))
            m_f.setSideFace(kHelp, kLit);
        return;
    }
    // A locked item does not light, yet pointing at it still clears the others: with load locked
    // and save lit, moving onto load returns save to normal.
    if (!locked(item))
        m_f.setSideFace(item, kLit);
    for (int other = 1; other <= 5; ++other)
        if (other != item && !locked(other))
            m_f.setSideFace(other, kNormal);
}

// Save and load share one menu form, and datamode tells them apart, so it is set before the form
// is shown.
void SideMenu::openSlotMenu(const char* mode)
{
    playCue(QStringLiteral("\\sound\\click.wav"));
    m_f.stoptimer();
    state().datamode = QLatin1String(mode);
    MenuForm& menu = menuform().get();
    menu.setpos();
    menu.setbutton4();
    menu.showModal();
}

void SideMenu::msaveClick()
{
    if (battleWindowOpen() || locked(kSave))
        return;
    openSlotMenu("save");
}

void SideMenu::mloadClick()
{
    if (battleWindowOpen() || locked(kLoad))
        return;
    openSlotMenu("load");
}

void SideMenu::mhelpClick()
{
    if (battleWindowOpen())
        return;
    // The help item has a lock flag but never refuses a click.
    playCue(QStringLiteral("\\sound\\click.wav"));
    // Unlike the save, load and about handlers, this one does not stop the timers itself.
    openHelp();
}

void SideMenu::maboutClick()
{
    if (battleWindowOpen() || locked(kAbout))
        return;
    playCue(QStringLiteral("\\sound\\click.wav"));
    m_f.stoptimer();
    aboutform().get().showModal();
}

void SideMenu::mendClick()
{
    if (battleWindowOpen() || locked(kEnd))
        return;
    playCue(QStringLiteral("\\sound\\cancel.wav"));
    endProgram();
}

} // namespace tvr
