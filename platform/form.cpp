#include "platform/form.h"

#include "platform/program.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>

#include <algorithm>
#include <cmath>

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
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    setFocus();
    QEventLoop loop;
    m_loops.push_back(&loop);
    QPointer<Form> guard(this);
    loop.exec();
    if (guard)
        m_loops.erase(std::remove(m_loops.begin(), m_loops.end(), &loop), m_loops.end());
}

void Form::showModeless()
{
    if (programEnding())
        return;
    show();
    raise();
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
    // The game's windows have no close box; a close request from the window system is refused.
    e->ignore();
}

void Form::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        formClicked();
    QWidget::mousePressEvent(e);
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
