// The status panel of the selected god, shown in place of the map, and the way back to the map.
#pragma once

namespace tvr {

class MainForm;

class StatusPanel {
public:
    explicit StatusPanel(MainForm& f);
    void connectControls();

    void putstates();
    void backmap();

private:
    MainForm& m_f;
};

} // namespace tvr
