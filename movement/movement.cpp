#include "movement/movement.h"

#include "app/mainform.h"
#include "state/gamestate.h"

namespace tvr {

Movement::Movement(MainForm& f)
    : m_f(f)
{
}

void Movement::godtick(int k)
{
    (void)k;
}

void Movement::monstick(int i)
{
    (void)i;
}

int Movement::countchara(double x, double y)
{
    GameState& g = state();
    int n = 0;
    for (int k = 1; k <= 6; ++k) {
        const Sprite* god = m_f.god2[std::size_t(k)];
        g.charahere[k] = (god->left() == x && god->top() == y) ? 1 : 0;
        n += g.charahere[k];
    }
    return n;
}

} // namespace tvr
