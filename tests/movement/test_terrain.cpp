// Cells of the field map and their terrain: a point's cell, each kind's delay, and which neighbours a god or
// a demon unit may enter, at the map's edges and next to cells that hold no terrain.
#include "movement/terrain.h"
#include "state/gamestate.h"

#include <QtTest>

using namespace tvr;

class TerrainTest : public QObject {
    Q_OBJECT

private slots:
    void init() { resetStateForTest(); }

    void cellOfAPoint_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("sx");
        QTest::addColumn<int>("sy");
        QTest::newRow("origin") << 0 << 0 << 1 << 0 << 0;
        QTest::newRow("last cell") << 928 << 928 << 900 << 928 << 928;
        QTest::newRow("inside a cell") << 40 << 70 << 62 << 32 << 64;
        QTest::newRow("slightly negative snaps toward zero") << -8 << -8 << 1 << 0 << 0;
        QTest::newRow("beaten god's place") << -32 << -32 << -30 << -32 << -32;
        QTest::newRow("parked") << 992 << 992 << 962 << 992 << 992;
    }
    void cellOfAPoint()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, cell);
        QFETCH(int, sx);
        QFETCH(int, sy);
        QCOMPARE(getchipindex(x, y), cell);
        QCOMPARE(x, sx);
        QCOMPARE(y, sy);
    }

    void terrainDelay_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("delay");
        const int table[][2] = { { 1, 0 }, { 3, 0 }, { 4, 5000 }, { 12, 5000 }, { 13, 0 }, { 14, 0 }, { 15, 5000 },
            { 16, 5000 }, { 17, 1000 }, { 22, 1000 }, { 23, 5000 }, { 24, 5000 }, { 25, 1000 }, { 26, 5000 },
            { 27, 0 }, { 32, 0 }, { 33, 1000 }, { 34, 500 }, { 35, 0 }, { 37, 0 }, { 38, 0 }, { 0, 0 } };
        for (auto& row : table)
            QTest::addRow("kind %d", row[0]) << row[0] << row[1];
    }
    void terrainDelay()
    {
        QFETCH(int, kind);
        QFETCH(int, delay);
        QCOMPARE(chipwait(kind), delay);
    }

    void neighboursAtTheEdges_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("flags"); // up down left right
        QTest::newRow("top-left corner") << 1 << "0101";
        QTest::newRow("top-right corner") << 30 << "0110";
        QTest::newRow("bottom-left corner") << 871 << "1001";
        QTest::newRow("bottom-right corner") << 900 << "1010";
        QTest::newRow("inside") << 62 << "1111";
    }
    void neighboursAtTheEdges()
    {
        QFETCH(int, cell);
        QFETCH(QString, flags);
        GameState& g = state();
        g.mapchip.fill(1);
        moveenabled(g, cell, 1);
        QCOMPARE(QStringLiteral("%1%2%3%4").arg(g.upok).arg(g.downok).arg(g.leftok).arg(g.rightok), flags);
        moveenabled2(g, cell, 0);
        QCOMPARE(QStringLiteral("%1%2%3%4").arg(g.dupok).arg(g.ddownok).arg(g.dleftok).arg(g.drightok), flags);
    }

    void flagsAreSharedPerSide()
    {
        GameState& g = state();
        g.mapchip.fill(1);
        g.mapchip[62] = 4;
        g.mapchip[1] = 34;
        moveenabled(g, 62, 1);
        QCOMPARE(int(g.gwait[1]), 5000);
        moveenabled(g, 1, 2); // another god's cell: god 1's delay stays, the flags are replaced
        QCOMPARE(int(g.gwait[1]), 5000);
        QCOMPARE(int(g.gwait[2]), 500);
        QCOMPARE(int(g.upok), 0);
        g.dupok = 1;
        moveenabled(g, 62, 3);
        QCOMPARE(int(g.dupok), 1); // the demons' flags are their own
        // A neighbour that holds no terrain kind is closed; cells off the map change nothing.
        g.mapchip[32] = 0;
        g.mapchip[63] = 40;
        g.upok = 1;
        g.rightok = 1;
        moveenabled(g, 62, 1);
        QCOMPARE(int(g.upok), 0);
        QCOMPARE(int(g.rightok), 0);
        QCOMPARE(int(g.downok), 1);
        g.gwait[5] = 77;
        moveenabled(g, -30, 5);
        moveenabled(g, 901, 5);
        QCOMPARE(int(g.gwait[5]), 77);
    }
};

QTEST_MAIN(TerrainTest)
#include "test_terrain.moc"
