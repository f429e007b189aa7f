#include "platform/form.h"

#include "platform/program.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

#ifdef TVR_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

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

#ifdef TVR_HAVE_XCB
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
#endif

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

QWidget* Form::focusTarget()
{
    auto takesKeys = [this](QWidget* w) {
        return w && w != this && isAncestorOf(w) && w->isVisibleTo(this) && w->isEnabled()
            && (w->focusPolicy() & Qt::TabFocus) && rect().intersects(QRect(w->mapTo(this, QPoint(0, 0)), w->size()));
    };
    // The control the window names (the battle menu's button after a command), or else the one it gave the
    // focus last (the title screen's new-game button, a hidden window's last button), while it can take keys.
    if (QWidget* named = namedFocus(); takesKeys(named))
        return named;
    if (QWidget* last = focusWidget(); takesKeys(last))
        return last;
    // Otherwise the first control in reading order: top to bottom, then left to right.
    QWidget* first = nullptr;
    QPoint firstAt;
    const QList<QWidget*> controls = findChildren<QWidget*>();
    for (QWidget* w : controls) {
        if (!takesKeys(w))
            continue;
        const QPoint at = w->mapTo(this, QPoint(0, 0));
        if (!first || at.y() < firstAt.y() || (at.y() == firstAt.y() && at.x() < firstAt.x())) {
            first = w;
            firstAt = at;
        }
    }
    return first ? first : this;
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
#ifdef TVR_HAVE_XCB
    // The toolkit drops the close request to a window that a modal window blocks (the main window under the
    // battle menu), so such a window takes it here; an unblocked one hears it as a close event.
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != this && isVisible() && eventType == "xcb_generic_event_t" && isCloseRequest(message))
        closeRequested();
#endif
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
