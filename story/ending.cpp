// The ending: サタン presses his suit on ディッシュ and strikes her, エロール's rage shakes the window until
// he blasts the demon king away, the two make up and fall out again, and the closing screen thanks the
// player. Nothing advances after the last step.
#include "story/scenekit.h"

namespace tvr {

StepEnd endingStep(SceneKit& k, int step)
{
    switch (step) {
    case 0:
        k.enterHall({ { Elore, 4, 64, 216 }, { Dish, 2, 160, 232 }, { Gaea, 1, 128, 96 }, { Iguna, 3, 0, 216 },
                      { Nal, 2, 192, 232 }, { Gal, 2, 224, 232 }, { Sata, 1, 160, 184 } });
        k.balloon1(160, 128, 1);
        break;
    case 1: k.clear(); k.balloon1(192, 232, 3); break;
    case 2: k.clear(); k.balloon1(230, 200, 1); break;
    case 3:
        k.clear();
        k.move(Sata, 0, 16);
        k.balloon1(160, 152, 1);
        break;
    case 4: k.clear(); k.balloon1(192, 232, 3); break;
    case 5: k.clear(); k.balloon1(8, 184, 1); break;
    case 6: k.clear(); k.balloon1(64, 184, 1); break;
    case 7: k.clear(); k.balloon1(128, 70, 1); break;
    case 8:
        k.clear();
        k.sound("galat");
        k.move(Dish, 0, 8);
        k.balloon1(192, 232, 3);
        break;
    case 9: k.clear(); k.balloon1(64, 192, 1); break;
    case 10: k.clear(); k.balloon1(224, 200, 1); break;
    case 11: k.clear(); k.balloon1(160, 152, 1); break;
    case 12:
        k.clear();
        k.pose(Nal, 3);
        k.balloon1(192, 200, 1);
        break;
    case 13: k.clear(); k.balloon1(192, 232, 3); break;
    case 14:
        k.clear();
        k.shakeOn();
        k.balloon1(160, 176, 1);
        break;
    case 15:
        k.clear();
        k.pose(Gal, 3);
        k.balloon1(224, 200, 1);
        break;
    case 16: k.clear(); k.balloon1(128, 72, 1); break;
    case 17:
        k.clear();
        k.balloon1(64, 192, 1);
        k.sound("elsp");
        k.walk(Sata, 10, 0, -16, 500);
        k.hide(Sata);
        break;
    case 18:
        k.clear();
        k.pose(Gal, 2);
        k.balloon1(224, 184, 1);
        break;
    case 19: k.clear(); k.balloon1(128, 40, 1); break;
    case 20:
        k.clear();
        k.balloon1(64, 184, 1);
        k.pose(Dish, 3);
        break;
    case 21: k.clear(); k.balloon1(192, 200, 1); break;
    case 22: k.clear(); k.balloon1(128, 72, 1); break;
    case 23: k.clear(); k.balloon1(160, 208, 1); break;
    case 24:
        // ディッシュ walks slowly up to him while the window still trembles.
        k.clear();
        k.move(Dish, 0, -8);
        k.walk(Dish, 4, -8, 0, 7000);
        k.balloon1(128, 184, 1);
        break;
    case 25:
        k.clear();
        k.shakeOff();
        k.balloon1(64, 184, 1);
        break;
    case 26:
        k.clear();
        k.walk(Elore, 2, 16, 8, 500);
        k.balloon1(130, 184, 1);
        break;
    case 27: k.clear(); k.balloon1(16, 184, 2); break;
    case 28: k.clear(); k.balloon1(130, 184, 1); break;
    case 29:
        k.narrationOnBlack();
        break;
    case 30:
        // Back to back on black.
        k.clear();
        k.pose(Elore, 3);
        k.pose(Dish, 4);
        k.show(Elore);
        k.show(Dish);
        k.inkBlack();
        k.balloon1(32, 190, 2);
        k.balloon2(136, 190, 1);
        break;
    case 31:
        k.hide(Elore);
        k.hide(Dish);
        k.clear();
        k.inkWhite();
        k.narration(closingWords(), 20, 20);
        return StepEnd::Last;
    default: return StepEnd::NoStep;
    }
    return StepEnd::Waits;
}

} // namespace tvr
