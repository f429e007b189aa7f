// The program's surroundings: its folder and data paths, the screen, fonts, data errors and ending the run.
#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

namespace tvr {

// Folder the game's data lies in (the executable's folder unless a test points it elsewhere).
QString programFolder();
void setProgramFolder(const QString& folder);

// A data file by its game name, "\map\stage1.dat" or "map/stage1.dat", as a path under the program folder.
// Only names the game itself builds are passed here; nothing from outside ever forms part of one.
QString dataPath(const QString& gameName);

// Screen size in pixels and in twips.
QSize screenSizePx();
double screenWidthTw();
double screenHeightTw();

// Maps the fonts the game asks for by name to the ones installed here. Call once at start.
void installFontSubstitutions();
// "ＭＳ Ｐゴシック" (a proportional gothic, that is sans-serif, face: every message) and "ＤＦまるもじ体W7" (a bold
// rounded face: the about box) at a point size, laid out at 96 dpi.
QFont gothicFont(double points, bool bold = false);
QFont roundFont(double points, bool bold = false);
extern const QString kGothicFamily;
extern const QString kRoundFamily;

// A data file that is missing or malformed: reported once with the file and what is wrong. The caller
// decides whether the game can go on.
void reportDataError(const QString& file, const QString& what);
// What was reported so far in this run (tests look at it).
QStringList& reportedDataErrors();
// Tells the player of something the game goes on after (a save refused, a store set aside, a missing help
// file): a message box of the game, modal, in its own font, that returns when the player closes it. Every
// text is kept in playerMessages(); a hook (tests) takes the place of the box.
void tellPlayer(const QString& text);
void setTellPlayerHook(std::function<void(const QString&)> hook);
QStringList& playerMessages();
// Shows a fatal data error to the player and ends the program with exit code 1 (tests replace the ending).
void fatalDataError(const QString& file, const QString& what);

// Ends the program at once, from any depth of nested windows and waits, with the exit code (0 for the
// player's own quit). Tests replace the ending with a hook; while ending, modal showings and animation waits
// return at once.
void endProgram(int exitCode = 0);
void setEndProgramHook(std::function<void()> hook);
bool programEnding();
void resetProgramEndingForTest();

} // namespace tvr
