// The stage 3 introduction: ベルゼビュート blames ディッシュ, the gods learn the invasion is revenge for a
// refused proposal, and エロール blasts him out of the hall.
#include "story/scenekit.h"

namespace tvr {

StepEnd stage3Step(SceneKit& k, int step)
{
    switch (step) {
    case 0:
        k.enterHall({ { Elore, 2, 128, 232 }, { Dish, 2, 160, 232 }, { Gaea, 3, 224, 184 }, { Iguna, 1, 32, 104 },
                      { Nal, 1, 128, 144 }, { Gal, 1, 160, 144 }, { Belz, 1, 160, 192 } });
        k.balloon1(160, 140, 1);
        break;
    case 1: k.clear(); k.balloon1(192, 232, 3); break;
    case 2: k.clear(); k.balloon1(160, 140, 1); break;
    case 3:
        k.clear();
        k.pose(Dish, 1);
        k.balloon1(192, 232, 3);
        break;
    case 4:
        k.clear();
        k.pose(Dish, 2);
        k.balloon1(202, 222, 3);
        break;
    case 5: k.clear(); k.balloon1(144, 122, 2); break;
    case 6: k.clear(); k.balloon1(118, 196, 2); break;
    case 7: k.clear(); k.balloon1(165, 108, 1); break;
    case 8: k.clear(); k.balloon1(172, 172, 1); break;
    case 9: k.clear(); k.balloon1(192, 232, 3); break;
    case 10: k.clear(); k.balloon1(160, 80, 1); break;
    case 11: k.clear(); k.balloon1(144, 132, 2); break;
    case 12: k.clear(); k.balloon1(32, 58, 1); break;
    case 13: k.clear(); k.balloon1(160, 120, 1); break;
    case 14:
        // The blast's sound plays over the waiting balloon.
        k.clear();
        k.balloon1(68, 196, 2);
        k.awaitEnter();
        k.sound("elsp");
        break;
    case 15:
        // No clear: エロール's balloon stays while ベルゼビュート is blown out of the hall.
        k.walk(Belz, 10, 0, -16, 500);
        k.hide(Belz);
        break;
    case 16:
        k.clear();
        k.pose(Nal, 2);
        k.pose(Gal, 2);
        k.balloon1(56, 108, 2);
        break;
    case 17: k.clear(); k.balloon1(165, 108, 1); break;
    case 18:
        k.clear();
        k.pose(Dish, 3);
        k.balloon1(172, 202, 1);
        k.pose(Nal, 1);
        k.pose(Gal, 1);
        break;
    case 19:
        k.clear();
        k.pose(Elore, 3);
        k.balloon1(16, 186, 2);
        break;
    case 20: k.clear(); k.balloon1(32, 68, 1); break;
    case 21:
        k.clear();
        k.balloon1(50, 122, 2);
        k.pose(Nal, 4);
        k.pose(Gal, 4);
        k.pose(Dish, 4);
        break;
    case 22: k.stageTitle(3); break;
    case 23: return k.handOver(3);
    default: return StepEnd::NoStep;
    }
    return StepEnd::Waits;
}

} // namespace tvr
