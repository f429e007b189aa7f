// The title screen: new game, load and end, each a picture button lit while it has the focus.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

#include <array>

namespace tvr {

class StartForm : public Form {
    Q_OBJECT
public:
    StartForm();

    void setpos();

    // Element 0 of each group: the button on screen. 0 new game, 1 load, 2 end.
    Sprite* newbutton() const { return m_button[0]; }
    Sprite* loadbutton() const { return m_button[1]; }
    Sprite* endbutton() const { return m_button[2]; }
    Sprite* button(int group) const { return m_button[std::size_t(group)]; }
    // Whether a group's element 0 shows its lit face.
    bool isLit(int group) const { return m_lit[std::size_t(group)]; }

    void newbuttonClick();
    void loadbuttonClick();
    void endbuttonClick();

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;
    void showEvent(QShowEvent* e) override;
    // Closing the title screen ends the program, as its end button does.
    void closeRequested() override;

private:
    void setFace(int group, bool lit);
    void click(int group);
    std::array<Sprite*, 3> m_button {};
    std::array<QPixmap, 3> m_normal {};
    std::array<QPixmap, 3> m_litFace {};
    std::array<bool, 3> m_lit {};
};

FormSlot<StartForm>& startform();

} // namespace tvr
