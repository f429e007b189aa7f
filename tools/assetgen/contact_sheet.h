// The contact sheet of the artwork generator: tvr_assetgen <folder> --contact-sheet <file.png>
#pragma once

#include <QDir>
#include <QString>

namespace tvr::art {

// Writes one PNG of every picture in the generator's folders below `root` (battle/, map/, ui/, visual/),
// by folder, each with its file name under it; 32 x 32 sprites at twice their size. False when there
// is nothing to show or the file cannot be written.
bool writeContactSheet(const QDir& root, const QString& file);

} // namespace tvr::art
