// The help window: shows the help file beside the program, "tvrhelp.hlp", in a window of its own beside the
// game. It is not modal; the field goes on while it is open.
#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace tvr {

class AniButton;

class HelpView : public QWidget {
    Q_OBJECT
public:
    HelpView();
    // Reads the file again and shows it.
    bool showFile(const QString& path);
    QTextBrowser* browser() const { return m_browser; }
    AniButton* closeButton() const { return m_close; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool event(QEvent* e) override;

private:
    void placeBesideTheGame();
    // Puts the window, frame included, where helpPlacement says.
    void place();
    // The frame the window manager adds, as known when the window was last placed; until the window has
    // been placed with the frame it really has, it is placed again as soon as that frame is known.
    QSize m_placedFrame;
    bool m_frameUnsure = false;
    QTextBrowser* m_browser;
    AniButton* m_close = nullptr;
};

// Where the help window of `size` (frame included) opens on `screen` beside the main window `game`, so
// that it hides as little of the game as it can: beside it where it fits (on the side with more room when
// both sides do), else over the side panel rather than the field view, narrowed to keep the view free.
QRect helpPlacement(const QRect& game, const QRect& screen, QSize size);

// The help file's path when a file of exactly that name (letter case included) lies in the program
// folder; empty otherwise.
QString helpFilePath();

// Opens the help window on the help file; false when there is no such file or it cannot be opened, which
// the player is told in a message box of the game.
bool openHelp();
// The help window if it was opened in this run.
HelpView* helpViewIfOpen();

} // namespace tvr
