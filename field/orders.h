// Orders by clicking: clicks on the map and on its images, in normal mode and in destination mode.
#pragma once

namespace tvr {

class MainForm;

class Orders {
public:
    explicit Orders(MainForm& f);
    // Connects the map and its images to the click handlers (called once by the main window).
    void connectControls();

private:
    MainForm& m_f;
};

} // namespace tvr
