#include "platform/program.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QSet>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tvr {

namespace {
QString g_folder;
bool g_ending = false;
std::function<void()> g_endHook;
std::function<void(const QString&)> g_tellHook;
QStringList g_errors;
QStringList g_told;

// A message box over the window the player is looking at, in the game's font. Without a window system (the
// fuzz targets' core application) there is none to show, and while the program ends nobody would see it.
void showMessageBox(QMessageBox::Icon icon, const QString& text)
{
    if (g_ending || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    QMessageBox box(icon, QStringLiteral("Tavrune"), text, QMessageBox::Ok, QApplication::activeWindow());
    box.setFont(gothicFont(9.75));
    box.exec();
}
}

const QString kGothicFamily = QStringLiteral("ＭＳ Ｐゴシック");
const QString kRoundFamily = QStringLiteral("ＤＦまるもじ体W7");

QString programFolder()
{
    if (!g_folder.isEmpty())
        return g_folder;
    return QCoreApplication::applicationDirPath();
}

void setProgramFolder(const QString& folder)
{
    g_folder = folder;
}

QString dataPath(const QString& gameName)
{
    QString rel = gameName;
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // QDir::filePath returns an absolute name unchanged, so a leading slash would drop the program
    // folder: "\map\field1.bmp" must become "map/field1.bmp" first.
    while (rel.startsWith(QLatin1Char('/')))
        rel.remove(0, 1);
    return QDir(programFolder()).filePath(rel);
}

QSize screenSizePx()
{
    if (QScreen* s = QGuiApplication::primaryScreen())
        return s->size();
    return QSize(800, 600);
}

double screenWidthTw()
{
    return screenSizePx().width() * 15.0;
}

double screenHeightTw()
{
    return screenSizePx().height() * 15.0;
}

void installFontSubstitutions()
{
    // VL PGothic at 13 px gives the 13-pixel line that the balloons are laid out for.
    QFont::insertSubstitutions(kGothicFamily, { QStringLiteral("VL PGothic"), QStringLiteral("IPAPGothic"),
                                                  QStringLiteral("IPAGothic"), QStringLiteral("DejaVu Sans") });
    QFont::insertSubstitutions(kRoundFamily, { QStringLiteral("Motoya L Maruberi"), QStringLiteral("VL PGothic"),
                                                 QStringLiteral("IPAPGothic") });
}

static QFont makeFont(const QString& family, double points, bool bold)
{
    QFont f(family);
    // Pixels rather than points keep the size independent of the screen's dpi: 10 points give
    // 13.33, rounded to 13.
    f.setPixelSize(int(std::lround(points * 96.0 / 72.0)));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QFont gothicFont(double points, bool bold)
{
    return makeFont(kGothicFamily, points, bold);
}

QFont roundFont(double points, bool bold)
{
    return makeFont(kRoundFamily, points, bold);
}

void reportDataError(const QString& file, const QString& what)
{
    const QString line = file + QStringLiteral(": ") + what;
    // File and reason are compared together, so a second, different fault in the same file is
    // still reported.
    if (g_errors.contains(line))
        return;
    g_errors.append(line);
    std::fprintf(stderr, "tavrune: %s\n", qPrintable(line));
}

QStringList& reportedDataErrors()
{
    return g_errors;
}

void tellPlayer(const QString& text)
{
    g_told.append(text);
    if (g_tellHook)
        g_tellHook(text);
    else
        showMessageBox(QMessageBox::Warning, text);
}

void setTellPlayerHook(std::function<void(const QString&)> hook)
{
    g_tellHook = std::move(hook);
}

QStringList& playerMessages()
{
    return g_told;
}

void fatalDataError(const QString& file, const QString& what)
{
    reportDataError(file, what);
    if (!g_endHook && QGuiApplication::platformName() != QLatin1String("offscreen"))
        showMessageBox(QMessageBox::Critical, QStringLiteral("ゲームのデータを読み込めません。\n%1\n%2").arg(file, what));
    endProgram(1);
}

void endProgram(int exitCode)
{
    // Set before the hook runs, so waits begun from the hook already return at once. With a hook
    // this function returns, and callers carry on.
    g_ending = true;
    if (g_endHook) {
        g_endHook();
        return;
    }
    // The saved games are written through at every save, so nothing is lost by leaving at once; unwinding
    // the nested windows and waits first would let their handlers run on.
    std::fflush(stdout);
    // _Exit runs no destructors or exit handlers and need not flush streams, hence the flushes by
    // hand.
    std::fflush(stderr);
    std::_Exit(exitCode);
}

void setEndProgramHook(std::function<void()> hook)
{
    g_endHook = std::move(hook);
}

bool programEnding()
{
    return g_ending;
}

void resetProgramEndingForTest()
{
    g_ending = false;
}

} // namespace tvr
