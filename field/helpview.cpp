#include "field/helpview.h"

#include "fieldview/fieldview.h"
#include "platform/controls.h"
#include "platform/program.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QPointer>
#include <QKeyEvent>
#include <QScreen>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace tvr {

namespace {

const QString kHelpName = QStringLiteral("tvrhelp.hlp");
QPointer<HelpView> g_view;

// Laying the help out takes time that grows with the square of its length: our guide is a few kilobytes,
// and a file a hundred times as long would hold the game for seconds, so one over this is not laid out.
constexpr qint64 kHelpSizeLimit = 128 * 1024;

// What the window shows in place of a help file too large to lay out.
QString tooLargeNotice(const QString& path, qint64 size)
{
    reportDataError(path, QStringLiteral("help file of %1 bytes is over the limit of %2").arg(size).arg(kHelpSizeLimit));
    return QStringLiteral("ヘルプファイルが大きすぎるため表示できません。\n\n%1（%2 バイト、上限 %3 バイト）")
        .arg(path).arg(size).arg(kHelpSizeLimit);
}

} // namespace

HelpView::HelpView()
    : QWidget(nullptr, Qt::Window)
    , m_browser(new QTextBrowser(this))
{
    setWindowTitle(QStringLiteral("Tavrune ヘルプ"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(480, 540);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    // Its own way to close, also where no window manager draws a frame: a close button and Esc.
    auto* row = new QHBoxLayout;
    row->setContentsMargins(8, 6, 8, 8);
    row->addStretch(1);
    m_close = new AniButton(this, 0, 0, 85, 25, QStringLiteral("閉じる"));
    m_close->setFixedSize(85, 25);
    row->addWidget(m_close);
    layout->addLayout(row);
    connect(m_close, &AniButton::pressed, this, &QWidget::hide);
    // The help is a document to read, nothing more: no link leads anywhere.
    m_browser->setOpenLinks(false);
    m_browser->setOpenExternalLinks(false);
    m_browser->document()->setDefaultFont(gothicFont(10.5));
    m_browser->document()->setDocumentMargin(12);
}

void HelpView::keyPressEvent(QKeyEvent* e)
{
    // Esc closes the help wherever the keys are in it (the text passes the key on).
    if (e->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QWidget::keyPressEvent(e);
}

bool HelpView::showFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QString text = f.size() > kHelpSizeLimit ? tooLargeNotice(path, f.size()) : QString::fromUtf8(f.readAll());
    // The help file is written as plain Markdown; HTML in it is shown as text, never interpreted.
    QTextDocument* doc = m_browser->document();
    doc->setMarkdown(text, QTextDocument::MarkdownFeatures(
        QTextDocument::MarkdownDialectGitHub | QTextDocument::MarkdownNoHTML));
    // Room between the sections and the paragraphs, which the Markdown import leaves tight.
    QTextCursor c(doc);
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        QTextBlockFormat fmt = b.blockFormat();
        if (fmt.headingLevel() > 0) {
            fmt.setTopMargin(b == doc->begin() ? 0 : 16);
            fmt.setBottomMargin(6);
        } else {
            fmt.setBottomMargin(5);
        }
        fmt.setLineHeight(125, QTextBlockFormat::ProportionalHeight);
        c.setPosition(b.position());
        c.setBlockFormat(fmt);
    }
    m_browser->moveCursor(QTextCursor::Start);
    m_browser->ensureCursorVisible();
    placeBesideTheGame();
    show();
    raise();
    activateWindow();
    return true;
}

void HelpView::placeBesideTheGame()
{
    if (!fieldviewIfLoaded() || isVisible())
        return;
    place();
    m_frameUnsure = true;
}

void HelpView::place()
{
    const FieldView* m = fieldviewIfLoaded();
    if (!m)
        return;
    const QRect area = this->screen() ? this->screen()->availableGeometry() : QRect(QPoint(0, 0), screenSizePx());
    // The frame the window manager adds, known once the window stands on the screen.
    const QSize frame = frameGeometry().size() - size();
    const QRect where = helpPlacement(m->form().frameGeometry(), area, QSize(480, 540) + frame);
    m_placedFrame = frame;
    resize(where.size() - frame);
    move(where.topLeft());
}

bool HelpView::event(QEvent* e)
{
    const bool handled = QWidget::event(e);
    // Before its first showing the window knows no frame, and the window manager's may come some time after
    // the showing: once it is there the window is placed again, so that the frame stands whole on the screen.
    // A frame the player moves it with later leaves it where it is.
    switch (e->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
        if (m_frameUnsure && isVisible() && frameGeometry().size() - size() != m_placedFrame) {
            m_frameUnsure = false;
            place();
        }
        break;
    case QEvent::Hide:
        m_frameUnsure = false;
        break;
    default:
        break;
    }
    return handled;
}

QRect helpPlacement(const QRect& game, const QRect& screen, QSize size)
{
    constexpr int kGap = 8;
    // The field view with its border strips takes the main window's first 339 pixels; the side panel follows.
    constexpr int kFieldViewWidth = 339;
    // Narrower than this the help is no longer comfortable to read.
    constexpr int kNarrowest = 360;
    const int top = std::clamp(game.top(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - size.height()));
    const int rightRoom = screen.right() - game.right() - kGap;
    const int leftRoom = game.left() - kGap - screen.left();
    const bool right = rightRoom >= size.width(), left = leftRoom >= size.width();
    // Beside the game where it fits, on the side with more room when both do.
    if (right && (!left || rightRoom >= leftRoom))
        return QRect(QPoint(game.right() + 1 + kGap, top), size);
    if (left)
        return QRect(QPoint(game.left() - kGap - size.width(), top), size);
    // Over the game: flush with the screen's right edge, over the side panel, and narrowed (as far as it
    // stays readable) so that it leaves the field view free.
    const int besideField = screen.right() + 1 - (game.left() + kFieldViewWidth);
    size.setWidth(std::clamp(besideField, std::min(kNarrowest, size.width()), size.width()));
    size.setWidth(std::min(size.width(), screen.width()));
    return QRect(QPoint(screen.right() + 1 - size.width(), top), size);
}

QString helpFilePath()
{
    const QDir dir(programFolder());
    const QStringList found = dir.entryList({ kHelpName }, QDir::Files | QDir::CaseSensitive);
    if (!found.contains(kHelpName))
        return QString();
    return dir.filePath(kHelpName);
}

bool openHelp()
{
    const QString path = helpFilePath();
    if (path.isEmpty()) {
        tellPlayer(QStringLiteral("ヘルプファイルが見つからないので、ヘルプを表示できません。\n%1")
                       .arg(QDir(programFolder()).filePath(kHelpName)));
        return false;
    }
    if (!g_view)
        g_view = new HelpView;
    if (g_view->showFile(path))
        return true;
    tellPlayer(QStringLiteral("ヘルプファイルを開けないので、ヘルプを表示できません。\n%1").arg(path));
    return false;
}

HelpView* helpViewIfOpen()
{
    return g_view.data();
}

} // namespace tvr
