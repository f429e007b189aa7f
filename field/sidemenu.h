// The side panel's five items (save, load, help, about, end): lighting, locks and their actions.
#pragma once

namespace tvr {

class MainForm;

class SideMenu {
public:
    explicit SideMenu(MainForm& f);
    void connectControls();

private:
    MainForm& m_f;
};

} // namespace tvr
