// Pausing and resuming field time: every running movement timer is stopped and marked, and later exactly
// the marked ones are started again. The pair does not nest.
#include "app/mainform.h"
#include "state/gamestate.h"

namespace tvr {

void MainForm::stoptimer()
{
    GameState& g = state();
    for (int k = 1; k <= 16; ++k) {
        GameTimer* t = markTimer(k);
        if (t->enabled()) {
            t->stop();
            g.timerflag[k] = 1;
        }
    }
}

void MainForm::settimer()
{
    GameState& g = state();
    for (int k = 1; k <= 16; ++k) {
        if (g.timerflag[k] == 1) {
            g.timerflag[k] = 0;
            markTimer(k)->start();
        }
    }
}

} // namespace tvr
