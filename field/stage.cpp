// Building a stage's field from its stage file and tile sheet, and rebuilding it after a load.
#include "field/stage.h"

#include "fieldview/fieldview.h"
#include "platform/pictures.h"
#include "platform/program.h"
#include "platform/random.h"
#include "stages/stagesetup.h"
#include "state/gamestate.h"
#include "story/eventpicture.h"

#include <QFile>

#include <cmath>

namespace tvr {

namespace {

// Both builders put the two castles and the five towns in their places and show them.
void placeLandmarks(FieldView& f, const StageSetup& s)
{
    f.gcastle->setPos(s.gcastle.x(), s.gcastle.y());
    for (int n = 1; n <= 5; ++n)
        f.town[std::size_t(n)]->setPos(s.town[std::size_t(n)].x(), s.town[std::size_t(n)].y());
    f.dcastle->setPos(s.dcastle.x(), s.dcastle.y());
    f.gcastle->show();
    f.dcastle->show();
    for (int n = 1; n <= 5; ++n)
        f.town[std::size_t(n)]->show();
}

// Both builders end by showing the stage number and the map in place of the event picture.
void showField(FieldView& f)
{
    f.stagebox->setText(QString::number(state().stageno));
    f.map->show();
    f.ibentmap->hide();
}

} // namespace

Stage::Stage(FieldView& f, const EventPicture& scenes)
    : m_f(f)
    , m_scenes(scenes)
{
}

int Stage::chipcopy(int countno, int chipkind)
{
    const QRect src = tileRect(chipkind);
    m_f.map->blitFrom(((countno - 1) % 30) * 32, ((countno - 1) / 30) * 32, 32, 32, m_f.srcpic, src.x(), src.y(),
                  RasterOp::SrcCopy);
    return 0;
}

// Loads the tile sheet and the stage file and draws the map. The whole file is checked before anything is
// drawn, so a bad file never leaves half a stage behind; it ends the game with a message naming it.
bool Stage::readStage(int mapno)
{
    if (!stagesetup(mapno)) {
        fatalDataError(QStringLiteral("stage %1").arg(mapno), QStringLiteral("no such stage"));
        return false;
    }
    const QString sheetName = QStringLiteral("\\map\\fieldchip1.bmp");
    const auto sheet = loadPicture(sheetName);
    if (!sheet || sheet->width() < 320 || sheet->height() < 160) {
        fatalDataError(dataPath(sheetName), sheet ? QStringLiteral("tile sheet smaller than 320 x 160")
                                                  : QStringLiteral("tile sheet missing or unreadable"));
        return false;
    }
    const QString stageFile = dataPath(QStringLiteral("\\map\\stage%1.dat").arg(mapno));
    QFile f(stageFile);
    if (!f.open(QIODevice::ReadOnly)) {
        fatalDataError(stageFile, QStringLiteral("stage file cannot be opened"));
        return false;
    }
    QString error;
    const auto kinds = parseStageFile(f.readAll(), &error);
    if (!kinds) {
        fatalDataError(stageFile, error);
        return false;
    }
    m_f.srcpic = sheet->convertToFormat(QImage::Format_RGB32);
    GameState& g = state();
    for (int i = 1; i <= 900; ++i) {
        g.mapchip[i] = (*kinds)[std::size_t(i - 1)];
        chipcopy(i, g.mapchip[i]);
    }
    return true;
}

void Stage::setmap(int mapno)
{
    if (!readStage(mapno))
        return;
    GameState& g = state();
    const StageSetup& s = *stagesetup(mapno);
    m_f.map->move(s.view);
    placeLandmarks(m_f, s);
    for (int k = 1; k <= 6; ++k) {
        m_f.god2[std::size_t(k)]->setPicture(m_scenes.godPose[std::size_t(k)][1]);
        m_f.god2[std::size_t(k)]->setPos(m_f.gcastle->left(), m_f.gcastle->top());
    }
    for (Sprite* b : { m_f.bal, m_f.bel, m_f.sat })
        b->setPos(kParked, kParked);

    g.daccount = s.daccount;
    g.dhp = s.bossHp;
    g.dmhp = s.bossHp;
    g.dstr = s.bossStr;
    g.ddef = s.bossDef;
    g.dint = s.bossInt;
    for (int i = 0; i <= 10; ++i) {
        int m = int(std::floor(rnd() * s.speedSpread)) + 1;
        const int sign = int(std::floor(rnd() * 2)) + 1;
        if (sign == 2)
            m = -m;
        g.dheispeed[i] = sat16(400 + m);
        g.dhei[i] = sat16(s.troopBase + troopDraw(mapno, rnd()));
        g.dhstr[i] = 14;
        g.dhdef[i] = 14;
    }
    for (int i = 0; i < s.unitsInPlay; ++i) {
        m_f.mons[std::size_t(i)]->setPos(m_f.dcastle->left(), m_f.dcastle->top());
        m_f.dtimer[std::size_t(i)]->start();
    }
    for (int i = s.unitsInPlay; i <= 9; ++i)
        m_f.mons[std::size_t(i)]->setPos(kParked, kParked);

    // First targets: units 0 and 9 the gods' castle, 1..5 towns 1..5, 6..8 towns 1..3.
    auto target = [&](int i) -> const Sprite* {
        if (i == 0 || i == 9)
            return m_f.gcastle;
        if (i <= 5)
            return m_f.town[std::size_t(i)];
        return m_f.town[std::size_t(i - 5)];
    };
    for (int i = 0; i <= 9; ++i) {
        g.dendx[i] = toI16(target(i)->left());
        g.dendy[i] = toI16(target(i)->top());
    }
    for (int k = 1; k <= 6; ++k)
        g.timerflag[k] = 0;
    showField(m_f);
}

void Stage::setmap2(int mapno)
{
    if (!readStage(mapno))
        return;
    GameState& g = state();
    const StageSetup& s = *stagesetup(mapno);
    placeLandmarks(m_f, s);
    for (int k = 1; k <= 6; ++k) {
        Sprite* god = m_f.god2[std::size_t(k)];
        if (!god->shown())
            continue;
        // A god beaten in battle waits off the map at (-32, -32) with its destination kept; it must not
        // walk from there, so only a god on the map with a destination sets out again.
        const bool onMap = god->left() >= 0 && god->top() >= 0 && god->left() < 960 && god->top() < 960;
        m_f.mtimer[std::size_t(k)]->setEnabled(onMap && g.endx[k] != -32);
    }
    for (int i = 0; i <= 9; ++i) {
        if (m_f.mons[std::size_t(i)]->shown())
            m_f.dtimer[std::size_t(i)]->start();
    }
    for (int k = 1; k <= 16; ++k)
        g.timerflag[k] = 0;
    showField(m_f);
    g.mapscroll = 1;
    m_f.setSideFace(1, 1);
    g.menulock[1] = 0;
}

} // namespace tvr
