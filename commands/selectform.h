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

class MenuForm;

// Opens the selection window over the field with its prompt in the message panel, showing the gods the
// last count marked; returns once a god is picked and what the pick opened has closed.
void showSelection(const QString& prompt);

// God k's command menu, k selected and its portrait drawn, laid out with 購入 (buy) when k stands on a town, and
// placed; the caller shows it.
MenuForm& godMenu(int k);

} // namespace tvr
