// The selection window: one icon for each god standing on a spot, to pick the god whose command menu opens
// or the god to send out of the castle. It has no cancel and is unloaded after every choice.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

#include <array>

namespace tvr {

class SelectForm : public Form {
    Q_OBJECT
public:
    SelectForm();

    void setpos();
    // Shows the icons of the gods marked in charahere; the others stay hidden, leaving gaps.
    void setchara();

    // The icons elore, dish, gaea, iguna, nal, gal of gods 1..6.
    std::array<Sprite*, 7> icon {};

private:
    void selclick(int k);
};

FormSlot<SelectForm>& selectform();

} // namespace tvr
