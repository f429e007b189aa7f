// The movement ticks of the six gods and the ten demon units, with detours, arrival, contact, the demons'
// choice of targets and the fall of the gods' castle.
#pragma once

namespace tvr {

class MainForm;

class Movement {
public:
    explicit Movement(MainForm& f);

    void godtick(int k);   // timer of god k (1..6)
    void monstick(int i);  // timer of demon unit i (0..9)

    // Gods standing exactly on (x, y), shown or hidden; marks them in charahere.
    int countchara(double x, double y);

private:
    MainForm& m_f;
};

} // namespace tvr
