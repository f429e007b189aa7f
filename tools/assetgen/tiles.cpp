// Terrain tiles of the field map (map/fieldchip1.bmp).
#include "art.h"

namespace tvr::art {

QImage terrainTile(int kind)
{
    QImage t = newImage(32, 32, QColor(60, 140, 50));
    (void)kind;
    return t;
}

} // namespace tvr::art
