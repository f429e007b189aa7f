#include "field/helpview.h"

#include "app/mainform.h"
#include "platform/program.h"

#include <QDir>
#include <QFile>
#include <QPointer>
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
    // The help is a document to read, nothing more: no link leads anywhere.
    m_browser->setOpenLinks(false);
    m_browser->setOpenExternalLinks(false);
    m_browser->document()->setDefaultFont(gothicFont(10.5));
    m_browser->document()->setDocumentMargin(12);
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
    const MainForm* m = mainformIfLoaded();
    if (!m || isVisible())
        return;
    const QRect game = m->frameGeometry();
    const QRect area = this->screen() ? this->screen()->availableGeometry() : QRect(QPoint(0, 0), screenSizePx());
    int x = game.right() + 8;
    if (x + width() > area.right())
        x = std::max(area.left(), game.left() - 8 - width());
    move(x, std::max(area.top(), game.top()));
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
    if (path.isEmpty())
        return false;
    if (!g_view)
        g_view = new HelpView;
    return g_view->showFile(path);
}

HelpView* helpViewIfOpen()
{
    return g_view.data();
}

} // namespace tvr
