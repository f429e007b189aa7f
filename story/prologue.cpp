// The prologue: the demon king's plan told on black, the six gods quarrelling in the castle hall, each god
// introduced with a profile and portrait, the news of the invasion, "STAGE 1" and the hand-over to stage 1.
#include "story/scenekit.h"

namespace tvr {

// Plays one step of the prologue per call, the step being the count that SceneEngine::play passes
// in. Balloon and narration texts are mostly looked up by that same number, so renumbering a case
// also changes its words. Poses and positions carry over from earlier steps, which therefore have
// to run in order. Returning Waits makes play set ibentwait; the last step and an unknown number
// do not.
StepEnd prologueStep(SceneKit& k, int step)
{
    switch (step) {
    case 0:
        k.backdropBlack();
        k.showEventPicture();
        k.narration(20, 20);
        k.inkWhite();
        break;
    case 1:
        // No clear: the balloon takes over the narration's label.
        k.enterHall({ { Elore, 4, 128, 160 }, { Dish, 3, 160, 160 }, { Gaea, 2, 224, 96 }, { Iguna, 1, 32, 232 },
                      { Nal, 2, 160, 256 }, { Gal, 2, 160, 224 } });
        // enterHall has already turned the shared label's ink black, so this text does not inherit
        // the white of step 0.
        k.balloon1(168, 118, 1);
        break;
    case 2: k.clear(); k.profile(Dish); break;
    case 3: k.clear(); k.balloon1(40, 118, 2); break;
    case 4: k.clear(); k.profile(Elore); break;
    case 5: k.clear(); k.balloon1(200, 256, 3); break;
    case 6: k.clear(); k.profile(Nal); break;
    case 7:
        k.clear();
        k.pose(Gal, 1);
        k.balloon1(200, 200, 3);
        break;
    case 8:
        k.clear();
        k.pose(Dish, 1);
        k.pose(Elore, 1);
        k.pose(Gal, 2);
        k.balloon1(60, 128, 2);
        // Both balloons can show at once because tails 1 and 2 exist per balloon; tail 3 is a
        // single sprite shared by both.
        k.balloon2(168, 118, 1);
        break;
    case 9:
        k.clear();
        k.pose(Gal, 1);
        // The shift is relative: Gal goes from y 224, set in step 1, to 240 and stays there.
        k.move(Gal, 0, 16);
        k.balloon1(200, 230, 3);
        break;
    case 10: k.clear(); k.profile(Gal); break;
    case 11: k.clear(); k.balloon1(200, 240, 3); break;
    case 12: k.clear(); k.balloon1(30, 50, 2); break;
    case 13: k.clear(); k.profile(Gaea); break;
    case 14:
        k.clear();
        k.pose(Elore, 2);
        k.balloon1(32, 118, 2);
        break;
    case 15:
        k.clear();
        k.pose(Gaea, 1);
        k.balloon1(130, 50, 2);
        break;
    case 16:
        k.clear();
        k.pose(Dish, 2);
        k.pose(Gal, 2);
        k.balloon1(200, 240, 3);
        break;
    case 17: k.clear(); k.balloon1(170, 100, 1); break;
    case 18:
        k.clear();
        k.pose(Elore, 4);
        k.balloon1(60, 118, 2);
        break;
    case 19:
        k.clear();
        k.pose(Dish, 3);
        k.balloon1(176, 128, 1);
        break;
    case 20: k.clear(); k.balloon1(32, 180, 1); break;
    case 21: k.clear(); k.profile(Iguna); break;
    case 22:
        k.clear();
        k.pose(Elore, 1);
        k.pose(Dish, 1);
        k.pose(Gal, 3);
        k.pose(Nal, 3);
        k.balloon1(200, 240, 3);
        break;
    case 23:
        k.narrationOnBlack();
        break;
    case 24:
        k.clear();
        k.sound("stage");
        // Sets neither ink nor backdrop: the title relies on the white on black that step 23 left.
        k.narration(stageTitleWords(1), 128, 160);
        break;
    // Puts the count back to 0 and unlocks saving before the stage's map is set up.
    case 25: return k.handOver(1);
    default: return StepEnd::NoStep;
    }
    return StepEnd::Waits;
}

} // namespace tvr
