// Map and scene sprites of the gods, bosses and demon troops.
#include "art.h"

namespace tvr::art {

QImage godSprite(int god, int pose)
{
    (void)pose;
    QImage s = newSprite(32, 32);
    QPainter p;
    beginPainter(p, s, false);
    p.fillRect(10, 6, 12, 22, godLook(god).main);
    p.end();
    return s;
}

QImage bossSprite(int boss, int pose)
{
    (void)boss;
    (void)pose;
    QImage s = newSprite(32, 32);
    QPainter p;
    beginPainter(p, s, false);
    p.fillRect(6, 4, 20, 26, QColor(120, 20, 30));
    p.end();
    return s;
}

QImage demonSprite()
{
    QImage s = newSprite(32, 32);
    QPainter p;
    beginPainter(p, s, false);
    p.fillRect(8, 8, 16, 20, QColor(90, 30, 40));
    p.end();
    return s;
}

} // namespace tvr::art
