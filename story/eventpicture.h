// The controls of the event picture that the scenes play on: narration, two balloons with their tails, the
// gods' and the bosses' scene sprites with their poses. The main window makes and owns them; the scene engine
// only moves, dresses, shows and hides them.
#pragma once

#include "platform/controls.h"

#include <QPixmap>

#include <array>

namespace tvr {

struct EventPicture {
    Label* talkword = nullptr;     // narration, and the text of balloon 1
    Label* talkword2 = nullptr;    // the text of balloon 2
    RoundBox* talkbox = nullptr;   // balloon 1
    RoundBox* talkbox2 = nullptr;  // balloon 2
    Sprite* huki = nullptr;        // the tail below balloon 1
    Sprite* huki2 = nullptr;       // the tail below balloon 2
    Sprite* huki3 = nullptr;       // the tail beside a balloon
    std::array<Sprite*, 7> godSprite {};              // 1..6: elore(0) .. gal(0)
    std::array<std::array<QPixmap, 5>, 7> godPose {}; // [god][1..4]: front, back, left, right
    Sprite* bald = nullptr;        // バルダース (Baldars, boss of stage 1)
    Sprite* belz = nullptr;        // ベルゼビュート (Beelzebut, boss of stage 2)
    Sprite* sata = nullptr;        // サタン (Satan, the demon king)
    std::array<QPixmap, 3> baldPose {}; // 1 front, 2 side
    std::array<QPixmap, 2> belzPose {}; // 1 front
    std::array<QPixmap, 2> sataPose {}; // 1 front
};

} // namespace tvr
