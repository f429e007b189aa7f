/*
 * Shows the title's three picture buttons and turns pointer moves, keys and clicks on them into a
 * choice. The pointer and the arrow keys only move the focus; the focus events that follow change
 * the lit face through setFace(). The new-game and load handlers unload the title before they go
 * on to the first scene or the slot menu; the end handler ends the program.
 */
#include "app/startform.h"

#include "app/mainform.h"
#include "commands/menuform.h"
#include "platform/cues.h"
#include "platform/pictures.h"
#include "platform/program.h"
#include "state/gamestate.h"

#include <QEvent>
#include <QKeyEvent>

namespace tvr {

FormSlot<StartForm>& startform()
{
    static FormSlot<StartForm> slot;
    return slot;
}

StartForm::StartForm()
    : Form(300, 270)
{
    auto* bg = new Sprite(this, 0, 0, 300, 270);
    bg->setPicture(designPicture(QStringLiteral("title"), QSize(300, 270)));
    bg->setAttribute(Qt::WA_TransparentForMouseEvents);
    static const char* const faces[3] = { "new", "load", "end" };
    for (int i = 0; i < 3; ++i) {
        m_normal[std::size_t(i)] = designPicture(QStringLiteral("%1_1").arg(QLatin1String(faces[i])), QSize(173, 29));
        m_litFace[std::size_t(i)] = designPicture(QStringLiteral("%1_2").arg(QLatin1String(faces[i])), QSize(173, 29));
        auto* b = new Sprite(this, 64, 136 + 40 * i, 173, 29);
        b->setPicture(m_normal[std::size_t(i)]);
        b->setFocusPolicy(Qt::StrongFocus);
        b->installEventFilter(this);
        m_button[std::size_t(i)] = b;
        connect(b, &Sprite::clicked, this, [this, i] { click(i); });
    }
    setTabOrder(m_button[0], m_button[1]);
    setTabOrder(m_button[1], m_button[2]);
    // The load handler centres the window whenever it is loaded.
    setpos();
}

void StartForm::setpos()
{
    moveTw(screenWidthTw() / 2 - widthTw() / 2, screenHeightTw() / 2 - heightTw() / 2);
}

void StartForm::showEvent(QShowEvent* e)
{
    Form::showEvent(e);
    m_button[0]->setFocus(Qt::OtherFocusReason);
    // The focus event may come late (or not at all offscreen); the new-game button is lit from the start.
    setFace(0, true);
}

void StartForm::setFace(int group, bool lit)
{
    m_lit[std::size_t(group)] = lit;
    m_button[std::size_t(group)]->setPicture(lit ? m_litFace[std::size_t(group)] : m_normal[std::size_t(group)]);
}

bool StartForm::eventFilter(QObject* obj, QEvent* ev)
{
    int group = -1;
    for (int i = 0; i < 3; ++i)
        if (obj == m_button[std::size_t(i)])
            group = i;
    if (group < 0)
        return Form::eventFilter(obj, ev);
    switch (ev->type()) {
    case QEvent::MouseMove:
        m_button[std::size_t(group)]->setFocus(Qt::MouseFocusReason);
        break;
    case QEvent::FocusIn:
        // showEvent() lights button 0 without waiting for a focus event, so a lit button may not
        // have had the focus and would get no FocusOut; it is darkened here.
        for (int i = 0; i < 3; ++i)
            if (i != group && m_lit[std::size_t(i)])
                setFace(i, false);
        setFace(group, true);
        break;
    case QEvent::FocusOut:
        setFace(group, false);
        break;
    case QEvent::KeyPress: {
        const int code = Form::keyCodeOf(static_cast<QKeyEvent*>(ev)->key());
        if (code == 13) {
            click(group);
        } else if (code == 39 || code == 40) {
            // Both directions wrap round: from 2 the next is (2 + 1) % 3 = 0, and from 0 the one
            // before is (0 + 2) % 3 = 2. Adding 2 avoids a negative remainder.
            m_button[std::size_t((group + 1) % 3)]->setFocus(Qt::TabFocusReason);
        } else if (code == 37 || code == 38) {
            m_button[std::size_t((group + 2) % 3)]->setFocus(Qt::BacktabFocusReason);
        }
        // Each key press ends here, also one without a meaning, so the form does not handle it a
        // second time.
        return true;
    }
    default:
        break;
    }
    return Form::eventFilter(obj, ev);
}

void StartForm::click(int group)
{
    switch (group) {
    case 0: newbuttonClick(); break;
    case 1: loadbuttonClick(); break;
    case 2: endbuttonClick(); break;
    default: break;
    }
}

void StartForm::newbuttonClick()
{
    playCue(QStringLiteral("\\sound\\ok.wav"));
    // The title is given up here while its own handler is still running, so the lines after this
    // use no member of it.
    startform().unload();
    MainForm& m = mainform();
    m.setpos();
    writeGodstats(state());
    m.start();
}

void StartForm::loadbuttonClick()
{
    playCue(QStringLiteral("\\sound\\ok.wav"));
    startform().unload();
    GameState& g = state();
    // Both fields are set before the menu is fetched, so they are in place whenever it reads them.
    g.titleload = 1;
    g.datamode = QStringLiteral("load");
    MenuForm& menu = menuform().get();
    menu.setpos();
    menu.setbutton4();
    menu.showModal();
    mainform().showModeless();
}

void StartForm::closeRequested()
{
    endProgram(0);
}

void StartForm::endbuttonClick()
{
    playCue(QStringLiteral("\\sound\\cancel.wav"));
    endProgram();
}

} // namespace tvr
