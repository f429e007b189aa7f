#include "platform/form.h"

#include "platform/controls.h"
#include "platform/program.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace tvr {

namespace {

// Routes every key press to the key preview of the window it is meant for, before the control sees it.
class KeyPreviewFilter : public QObject {
public:
    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        if (ev->type() != QEvent::KeyPress)
            return false;
        auto* w = qobject_cast<QWidget*>(obj);
        if (!w)
            return false;
        auto* form = qobject_cast<Form*>(w->window());
        if (!form || !form->keyPreview())
            return false;
        // The filter sees an unhandled key again at each parent on its way up; only the first delivery
        // counts. (A new event may reuse the old one's address, but it does not start at a parent.)
        auto* ke = static_cast<QKeyEvent*>(ev);
        if (ke == m_lastEvent && m_lastObj && w != m_lastObj && w->isAncestorOf(m_lastObj)) {
            m_lastObj = w;
            return false;
        }
        m_lastEvent = ke;
        m_lastObj = w;
        const int code = Form::keyCodeOf(ke->key());
        QPointer<Form> guard(form);
        form->formKeyDown(code);
        // A control of a window that closed while handling the key gets nothing more.
        return guard.isNull() || !guard->isVisible();
    }

private:
    QKeyEvent* m_lastEvent = nullptr;
    QPointer<QWidget> m_lastObj;
};

xcb_atom_t internAtom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

// Whether an X event is the window manager's close request to a window (WM_DELETE_WINDOW).
bool isCloseRequest(const void* message)
{
    const auto* ev = static_cast<const xcb_generic_event_t*>(message);
    if ((ev->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    const auto* cm = static_cast<const xcb_client_message_event_t*>(message);
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || cm->format != 32)
        return false;
    static const xcb_atom_t protocols = internAtom(x11->connection(), "WM_PROTOCOLS");
    static const xcb_atom_t deleteWindow = internAtom(x11->connection(), "WM_DELETE_WINDOW");
    return cm->type == protocols && cm->data.data32[0] == deleteWindow;
}

// After a modal showing of `shown`: the keys go back to `before`, the window that had them when it began.
void giveKeysBack(QWidget* before, QWidget* owner, const QWidget* shown)
{
    // The window it stands on (the battle window under its menu) stands over the game through the animations
    // that follow: it takes the keys back rather than a window outside the game (the help), which the window
    // manager would bring in front of it on activating it.
    if (owner && owner->isVisible() && !qobject_cast<Form*>(before))
        before = owner;
    // The keys go back to the window that had them, unless another window of the game has taken them
    // meanwhile; one outside the game that the window manager gave them to when this one hid gives them up.
    QWidget* now = QApplication::activeWindow();
    if (before && before->isVisible() && (!now || !now->isVisible() || now == shown || !qobject_cast<Form*>(now)))
        before->activateWindow();
}

void installKeyPreviewFilter()
{
    static KeyPreviewFilter* filter = nullptr;
    if (!filter && qApp) {
        filter = new KeyPreviewFilter;
        qApp->installEventFilter(filter);
    }
}

} // namespace

Form::Form(int widthPx, int heightPx, QWidget* parent)
    // Every window but the main one stays out of the task bar, as a tool window does.
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    installKeyPreviewFilter();
    setFixedSize(widthPx, heightPx);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFocusPolicy(Qt::StrongFocus);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);
}

Form::~Form()
{
    quitLoops();
}

void Form::moveTw(double leftTw, double topTw)
{
    m_leftTw = leftTw;
    m_topTw = topTw;
    move(int(std::lround(leftTw / kTwipsPerPixel)), int(std::lround(topTw / kTwipsPerPixel)));
}

void Form::showModal()
{
    if (programEnding())
        return;
    QPointer<QWidget> before = QApplication::activeWindow();
    QPointer<QWidget> owner = parentWidget() ? parentWidget()->window() : nullptr;
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    giveFocus();
    QEventLoop loop;
    m_loops.push_back(&loop);
    QPointer<Form> guard(this);
    loop.exec();
    if (guard)
        m_loops.erase(std::remove(m_loops.begin(), m_loops.end(), &loop), m_loops.end());
    giveKeysBack(before, owner, this);
}

void Form::showModeless()
{
    if (programEnding())
        return;
    show();
    raise();
    activateWindow();
    giveFocus();
}

namespace {

// A control that can take the keys: shown and enabled, taking focus, and standing (at least in part) inside
// the window, not parked below its edge.
bool takesKeys(const QWidget* form, const QWidget* w)
{
    return w && w != form && form->isAncestorOf(w) && w->isVisibleTo(form) && w->isEnabled()
        && (w->focusPolicy() & Qt::TabFocus) && form->rect().intersects(QRect(w->mapTo(form, QPoint(0, 0)), w->size()));
}

} // namespace

QList<QWidget*> Form::keyStops() const
{
    QList<QWidget*> stops;
    const QList<QWidget*> controls = findChildren<QWidget*>();
    for (QWidget* w : controls)
        if (takesKeys(this, w))
            stops << w;
    std::stable_sort(stops.begin(), stops.end(), [this](const QWidget* a, const QWidget* b) {
        const QPoint pa = a->mapTo(this, QPoint(0, 0)), pb = b->mapTo(this, QPoint(0, 0));
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return stops;
}

QWidget* Form::focusTarget()
{
    // The control the window names (the battle menu's button after a command), or else the one it gave the
    // focus last (the title screen's new-game button, a hidden window's last button), while it can take keys.
    if (QWidget* named = namedFocus(); takesKeys(this, named))
        return named;
    if (QWidget* last = focusWidget(); takesKeys(this, last))
        return last;
    // Otherwise the first control in reading order.
    const QList<QWidget*> stops = keyStops();
    return stops.isEmpty() ? this : stops.first();
}

bool Form::leaves(const QWidget* w) const
{
    return w && w == wayOut();
}

bool Form::focusNextPrevChild(bool next)
{
    const QList<QWidget*> stops = keyStops();
    QWidget* now = focusWidget();
    QWidget* to = nullptr;
    if (now == this || takesKeys(this, now)) {
        if (stops.isEmpty())
            return true;
        // Round and round; from the window itself (no stop had the keys) to the first or the last.
        const qsizetype at = stops.indexOf(now);
        const qsizetype n = stops.size();
        to = at < 0 ? (next ? stops.first() : stops.last()) : stops[(at + (next ? 1 : n - 1)) % n];
        to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    // The control with the keys greyed out or went: the keys go to the control the window names, else to the
    // first in reading order, but never to one that would end or cancel what the player is doing (an Enter
    // meant for the button that went must not land there); with none left, the window keeps them itself.
    if (QWidget* named = namedFocus(); takesKeys(this, named) && !leaves(named))
        to = named;
    for (qsizetype i = 0; !to && i < stops.size(); ++i)
        if (!leaves(stops[i]))
            to = stops[i];
    (to ? to : this)->setFocus(Qt::OtherFocusReason);
    return true;
}

bool Form::pressWayOut()
{
    AniButton* out = wayOut();
    if (!out)
        return false;
    out->click();
    return true;
}

void Form::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Down:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Left:
        if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            break;
        focusNextPrevChild(e->key() == Qt::Key_Down || e->key() == Qt::Key_Right);
        return;
    case Qt::Key_Escape:
        if (pressWayOut())
            return;
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(e);
}

void Form::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // The window system activates a window some time after it is shown, and on the way the toolkit may put
    // the focus on a control of another (hidden) window: once active, the keys go to this window's own.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && isVisible()) {
        QWidget* now = QApplication::focusWidget();
        if (!now || now->window() != this || !now->isVisible() || !now->isEnabled())
            giveFocus();
    }
}

void Form::giveFocus()
{
    // A window shown again may get back the window system's focus that it never lost for the toolkit's
    // window layer (the offscreen platform keeps it over a hiding); the widgets must hear of it too.
    if (isVisible() && QGuiApplication::focusWindow() == windowHandle() && QApplication::activeWindow() != this)
        QApplication::setActiveWindow(this);
    // Set after the window is shown and activated: a focus set before would be taken back by the showing.
    focusTarget()->setFocus(Qt::ActiveWindowFocusReason);
}

void Form::hideForm()
{
    hide();
    quitLoops();
}

void Form::unloadForm()
{
    m_unloaded = true;
    hideForm();
    deleteLater();
}

void Form::quitLoops()
{
    for (QEventLoop* l : m_loops)
        l->quit();
}

void Form::hideEvent(QHideEvent* e)
{
    QWidget::hideEvent(e);
    quitLoops();
}

void Form::closeEvent(QCloseEvent* e)
{
    // Closing would only hide the window behind the game's back; what a close request does is the window's.
    e->ignore();
    if (isVisible())
        closeRequested();
}

bool Form::nativeEvent(const QByteArray& eventType, void* message, qintptr* result)
{
    // The toolkit drops the close request to a window that a modal window blocks (the main window under the
    // battle menu), so such a window takes it here; an unblocked one hears it as a close event. A blocked
    // window never presses a button of its own (the shop's 店を出る under the purchase window): only one with
    // no way out acts, where closing ends the game.
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != this && isVisible() && !wayOut() && eventType == "xcb_generic_event_t"
        && isCloseRequest(message))
        closeRequested();
    return QWidget::nativeEvent(eventType, message, result);
}

void Form::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        formClicked();
    QWidget::mousePressEvent(e);
}

void Form::mouseDoubleClickEvent(QMouseEvent* e)
{
    e->accept();
}

int Form::keyCodeOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Tab:
        return 9;
    default:
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
            return qtKey;
        if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
            return qtKey;
        return 0;
    }
}

} // namespace tvr
