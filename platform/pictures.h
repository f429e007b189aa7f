// Loading the game's pictures: bitmaps the game names ("\map\field1.bmp") and the design pictures of its
// windows (ui/ beside the program).
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

#include <optional>

namespace tvr {

// Loads a picture by its game name; a missing or unreadable file is reported (file and reason) and gives
// nothing.
std::optional<QImage> loadPicture(const QString& gameName);

// A design picture of a window, "title" for ui/title.png. A missing one is reported once and comes back as a
// dark stand-in of the given size, so a window still opens.
QPixmap designPicture(const QString& name, QSize fallbackSize = QSize(32, 32));
QImage designImage(const QString& name, QSize fallbackSize = QSize(32, 32));

// Forgets cached design pictures (tests that change the program folder).
void clearPictureCache();

} // namespace tvr
