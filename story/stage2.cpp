// The stage 2 introduction: バルダース held in the castle hall and questioned, ガルシオン stepping in for
// ナルティトー, the threats, the questioning off stage, the news that the demon king leads the army himself.
#include "story/scenekit.h"

namespace tvr {

// Runs one step of the scene per call: step 0 sets up the hall, 0 to 20 each show one balloon, 21
// shows the stage title and 22 hands over to the stage. The balloon calls pass only a position and
// a tail, as the words are looked up in the kStage2 table by step number. Moves are relative and
// sprites stay where the last step left them, so the steps have to run in order, and renumbering
// one means renumbering its text too.
StepEnd stage2Step(SceneKit& k, int step)
{
    switch (step) {
    case 0:
        k.enterHall({ { Elore, 2, 144, 224 }, { Dish, 2, 176, 224 }, { Gaea, 1, 160, 128 }, { Iguna, 3, 0, 216 },
                      { Nal, 3, 224, 176 }, { Gal, 3, 224, 208 }, { Bald, 1, 160, 176 } });
        k.balloon1(72, 122, 2);
        break;
    case 1: k.clear(); k.balloon1(224, 112, 1); break;
    case 2:
        k.clear();
        k.pose(Bald, 2);
        // Four moves of 8 take him from x 160 to 192; the pushes in steps 4 and 5 start from there
        // and bring him back to 152.
        k.walk(Bald, 4, 8, 0, 1000);
        k.balloon1(78, 112, 2);
        break;
    case 3: k.clear(); k.balloon1(230, 140, 1); break;
    case 4:
        // ガルシオン steps between them while バルダース is pushed back.
        k.clear();
        k.pose(Gal, 2);
        k.place(Gal, 208, 192);
        k.wait(1000);
        k.move(Gal, 0, -16);
        k.move(Bald, -16, 0);
        k.wait(1000);
        k.move(Gal, -8, 0);
        k.pose(Gal, 3);
        k.move(Bald, -16, 0);
        k.wait(1000);
        k.balloon1(200, 140, 1);
        break;
    case 5:
        k.clear();
        k.move(Bald, -8, 0);
        k.balloon1(56, 130, 2);
        break;
    case 6: k.clear(); k.balloon1(62, 48, 2); break;
    case 7:
        k.clear();
        k.move(Dish, 0, -16);
        k.balloon1(176, 172, 1);
        k.pose(Bald, 1);
        break;
    case 8:
        k.clear();
        k.move(Elore, 0, -16);
        k.balloon1(60, 172, 2);
        break;
    case 9:
        k.clear();
        k.move(Bald, 0, -8);
        k.balloon1(32, 120, 2);
        break;
    case 10: k.clear(); k.balloon1(170, 68, 1); break;
    case 11: k.clear(); k.balloon1(14, 168, 1); break;
    case 12:
        k.clear();
        k.move(Bald, 0, -8);
        k.balloon1(160, 112, 1);
        break;
    case 13:
        // The questioning happens in the dark; the hall comes back with バルダース gone.
        k.clear();
        k.hide(Bald);
        // Hiding comes first because arrange leaves visibility alone: the gods take their new
        // places unseen, and showGods reveals them once the hall is back.
        k.hideGods();
        k.backdropBlack();
        k.arrange({ { Elore, 2, 144, 232 }, { Dish, 2, 176, 232 }, { Gaea, 1, 160, 96 }, { Iguna, 1, 32, 232 },
                    { Nal, 3, 208, 192 }, { Gal, 3, 208, 160 } });
        k.wait(3000);
        k.backdropCastle();
        k.showGods();
        k.pose(Elore, 3);
        k.balloon1(48, 160, 2);
        break;
    case 14:
        k.clear();
        k.pose(Dish, 3);
        k.balloon1(176, 196, 1);
        break;
    case 15:
        k.clear();
        k.balloon1(100, 108, 2);
        k.pose(Elore, 2);
        k.pose(Dish, 2);
        break;
    case 16:
        k.clear();
        k.pose(Nal, 2);
        k.balloon1(250, 182, 3);
        k.pose(Gal, 1);
        break;
    case 17:
        k.clear();
        k.balloon1(218, 124, 1);
        k.pose(Gal, 2);
        break;
    case 18: k.clear(); k.balloon1(165, 62, 1); break;
    case 19:
        k.clear();
        k.balloon1(32, 166, 1);
        k.pose(Elore, 3);
        k.pose(Dish, 3);
        k.pose(Nal, 3);
        k.pose(Gal, 3);
        break;
    case 20: k.clear(); k.balloon1(176, 196, 1); break;
    case 21: k.stageTitle(2); break;
    // Returns directly, since a break would reach the Waits below and make the last step wait for
    // Enter.
    case 22: return k.handOver(2);
    default: return StepEnd::NoStep;
    }
    return StepEnd::Waits;
}

} // namespace tvr
