// The about box: the game's title and a short line on a stone-framed picture, closed with "OK". It is only
// hidden when closed, so it is made once and shown again as it was left.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace tvr {

class AboutForm : public Form {
    Q_OBJECT
public:
    AboutForm();

    AniButton* Command1 = nullptr; // OK
    Label* Label1 = nullptr;       // the title under the logo
    Label* Label2 = nullptr;       // a short line under it

protected:
    void closeRequested() override { Command1->click(); }

private:
    void command1Click();
};

FormSlot<AboutForm>& aboutform();

} // namespace tvr
