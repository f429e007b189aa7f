// Borderless fixed-size windows placed in twips, shown modally (each showing runs its own loop) or not,
// hidden, or unloaded (destroyed, so the next use starts from the design state).
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class QEventLoop;

namespace tvr {

class AniButton;

constexpr double kTwipsPerPixel = 15.0;

class Form : public QWidget {
    Q_OBJECT
public:
    Form(int widthPx, int heightPx, QWidget* parent = nullptr);
    ~Form() override;

    // Placement on the screen in twips; fractional twips are kept, the window stands at the nearest pixel.
    double leftTw() const { return m_leftTw; }
    double topTw() const { return m_topTw; }
    double widthTw() const { return width() * kTwipsPerPixel; }
    double heightTw() const { return height() * kTwipsPerPixel; }
    void moveTw(double leftTw, double topTw);
    void setLeftTw(double leftTw) { moveTw(leftTw, m_topTw); }
    void setTopTw(double topTw) { moveTw(m_leftTw, topTw); }

    // Shows the window and waits in a loop of its own until it is hidden or unloaded. Several showings of
    // different windows nest; other windows take no input meanwhile. Both showings activate the window and
    // give the keys to its focusTarget().
    void showModal();
    void showModeless();
    // The control that takes the keys when the window is shown: the one the window names or else focused
    // last, while it is shown and enabled; else the first enabled control in reading order; else the window.
    QWidget* focusTarget();
    void giveFocus();
    // The controls that can take the keys (shown inside the window, enabled, taking focus), in reading order:
    // top to bottom, then left to right. Tab and the arrow keys walk them, round and round.
    QList<QWidget*> keyStops() const;

    // The window's own way out (CANCEL, the menu's close, the about box's OK), which Esc presses; none in a
    // window that has no way back.
    virtual AniButton* wayOut() const { return nullptr; }
    // Presses the way out as a click would; false when the window has none.
    bool pressWayOut();
    // Hides the window; a modal showing of it returns.
    void hideForm();
    bool isShownModally() const { return !m_loops.empty(); }

    // Key preview: the window sees every key (as a key code: 13 Enter, 27 Esc, 37..40 arrows) before its
    // controls do.
    void setKeyPreview(bool on) { m_keyPreview = on; }
    bool keyPreview() const { return m_keyPreview; }
    virtual void formKeyDown(int keyCode) { (void)keyCode; }

    // Called once the window is unloaded (FormSlot), after it is hidden; it is deleted later.
    void unloadForm();
    bool isUnloaded() const { return m_unloaded; }

    // The game's key code of a Qt key, as formKeyDown gets it; 0 for keys the game never looks at.
    static int keyCodeOf(int qtKey);

protected:
    // The control that must have the keys at the next showing, if the window names one.
    virtual QWidget* namedFocus() const { return nullptr; }
    // Whether pressing `w` ends or cancels what the player is doing: the way out, and any control the window
    // adds. The keys never fall onto such a control when the one that had them greys out or goes.
    virtual bool leaves(const QWidget* w) const;
    // Tab, Shift+Tab, the arrows, and the toolkit's own move when the control with the keys is disabled or
    // hidden.
    bool focusNextPrevChild(bool next) override;
    // Arrows walk the key stops; Esc presses the way out.
    void keyPressEvent(QKeyEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;
    void mousePressEvent(QMouseEvent* e) override;
    // A double click on the background is the one click its press made already.
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    // A click on the window's own background (not on a control).
    virtual void formClicked() {}
    // A close request from the window system (Alt+F4, the window manager's close) on the shown window. The
    // window never closes by itself: it takes its own way out, as Esc does, and a window with none does
    // nothing.
    virtual void closeRequested() { pressWayOut(); }

private:
    void quitLoops();
    double m_leftTw = 0;
    double m_topTw = 0;
    bool m_keyPreview = false;
    bool m_unloaded = false;
    std::vector<QEventLoop*> m_loops;
};

// Holder of a window that is loaded on first use and unloaded when it closes, so that each opening starts
// from the window's design: get() after unload() creates a fresh window in its design state.
template <class T>
class FormSlot {
public:
    using Factory = std::function<T*()>;
    explicit FormSlot(Factory f = [] { return new T; }) : m_factory(std::move(f)) { }
    T& get()
    {
        if (!m_form)
            m_form = m_factory();
        return *m_form;
    }
    T* operator->() { return &get(); }
    bool loaded() const { return !m_form.isNull(); }
    T* peek() const { return m_form.data(); }
    void unload()
    {
        if (T* f = m_form.data()) {
            m_form.clear();
            f->unloadForm();
        }
    }

private:
    Factory m_factory;
    QPointer<T> m_form;
};

} // namespace tvr
