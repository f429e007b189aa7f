// Building a stage's field: the tiles of its stage file drawn on the map, the castles and towns, the demon
// units with their draws and the boss values; and the rebuild of the field after a load.
#pragma once

namespace tvr {

class FieldView;
struct EventPicture;

class Stage {
public:
    // The scenes' sprites give the gods' front pictures, which the map images wear at the start of a stage.
    Stage(FieldView& f, const EventPicture& scenes);

    // Builds stage mapno and lets the gods wait hidden in their castle.
    void setmap(int mapno);
    // Rebuilds the map of stage mapno under a loaded game, whose places are already on the images, and lets
    // the field go live.
    void setmap2(int mapno);
    // Draws tile kind chipkind on cell countno (1..900) of the map picture.
    int chipcopy(int countno, int chipkind);

private:
    bool readStage(int mapno);
    FieldView& m_f;
    const EventPicture& m_scenes;
};

} // namespace tvr
