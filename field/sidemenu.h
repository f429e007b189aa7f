// The side panel's five items (save, load, help, about, end): lighting, locks and their actions.
#pragma once

namespace tvr {

class FieldView;

class SideMenu {
public:
    explicit SideMenu(FieldView& f);
    void connectControls();

    // Pointer handlers: over item 1..5, and over the map, the panel's background or the scene picture.
    void pointAt(int item);
    void reset();

    // Click handlers of the items.
    void msaveClick();
    void mloadClick();
    void mhelpClick();
    void maboutClick();
    void mendClick();

private:
    void openSlotMenu(const char* mode);
    FieldView& m_f;
};

} // namespace tvr
