// Cells of the field map and their terrain: a point's cell, each kind's delay, and which neighbours a god or
// a demon unit may enter, at the map's edges and next to cells that hold no terrain.
#include "movement/terrain.h"
#include "state/gamestate.h"

#include <QtTest>

using namespace tvr;

namespace {
// The game state reports every read outside an array's bounds; no cell outside 1..900 may be read here, not
// even a neighbour beyond the map's edge.
int g_strayReads = 0;
QtMessageHandler g_next = nullptr;
void countStrayReads(QtMsgType type, const QMessageLogContext& ctx, const QString& msg)
{
    g_strayReads += msg.startsWith(QLatin1String("game state: index")) ? 1 : 0;
    if (g_next)
        g_next(type, ctx, msg);
}
} // namespace

class TerrainTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { g_next = qInstallMessageHandler(countStrayReads); }
    void init()
    {
        resetStateForTest();
        g_strayReads = 0;
    }
    void cleanup() { QCOMPARE(g_strayReads, 0); }

    void cellAndCornerOfAPoint_data()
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
    void cellAndCornerOfAPoint()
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

    void delayOfEachTerrainKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("delay");
        const int table[][2] = { { 1, 0 }, { 3, 0 }, { 4, 5000 }, { 12, 5000 }, { 13, 0 }, { 14, 0 }, { 15, 5000 },
            { 16, 5000 }, { 17, 1000 }, { 22, 1000 }, { 23, 5000 }, { 24, 5000 }, { 25, 1000 }, { 26, 5000 },
            { 27, 0 }, { 32, 0 }, { 33, 1000 }, { 34, 500 }, { 35, 0 }, { 37, 0 }, { 38, 0 }, { 0, 0 } };
        for (auto& row : table)
            QTest::addRow("kind %d", row[0]) << row[0] << row[1];
    }
    void delayOfEachTerrainKind()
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
        QTest::newRow("top row") << 2 << "0111";
        QTest::newRow("top row, next to the right corner") << 29 << "0111";
        QTest::newRow("left column, second row") << 31 << "1101";
        QTest::newRow("right column, second row") << 60 << "1110";
        QTest::newRow("left column, row 28") << 841 << "1101";
        QTest::newRow("right column, row 28") << 870 << "1110";
        QTest::newRow("bottom row") << 899 << "1011";
        QTest::newRow("bottom row, next to the left corner") << 872 << "1011";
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

    // Each flag reads exactly the neighbouring cell: one cell holding no terrain closes only the side it lies on,
    // for cells whose other sides are the map's edges.
    void eachFlagReadsItsNeighbour_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("hole");
        QTest::addColumn<QString>("flags"); // up down left right
        QTest::newRow("left column, second row: up is cell 1") << 31 << 1 << "0101";
        QTest::newRow("left column, second row: down is cell 61") << 31 << 61 << "1001";
        QTest::newRow("left column, second row: right is cell 32") << 31 << 32 << "1100";
        QTest::newRow("right column, second row: up is cell 30") << 60 << 30 << "0110";
        QTest::newRow("right column, second row: left is cell 59") << 60 << 59 << "1100";
        QTest::newRow("top row: left is cell 1") << 2 << 1 << "0101";
        QTest::newRow("top row: right is cell 30") << 29 << 30 << "0110";
        QTest::newRow("bottom row: up is cell 869") << 899 << 869 << "0011";
        QTest::newRow("above the bottom row: down is cell 900") << 870 << 900 << "1010";
        QTest::newRow("above the bottom row: down is cell 871") << 841 << 871 << "1001";
        QTest::newRow("next to the left column: left is cell 61") << 62 << 61 << "1101";
    }
    void eachFlagReadsItsNeighbour()
    {
        QFETCH(int, cell);
        QFETCH(int, hole);
        QFETCH(QString, flags);
        GameState& g = state();
        g.mapchip.fill(1);
        g.mapchip[hole] = 0;
        moveenabled(g, cell, 1);
        QCOMPARE(QStringLiteral("%1%2%3%4").arg(g.upok).arg(g.downok).arg(g.leftok).arg(g.rightok), flags);
        moveenabled2(g, cell, 9);
        QCOMPARE(QStringLiteral("%1%2%3%4").arg(g.dupok).arg(g.ddownok).arg(g.dleftok).arg(g.drightok), flags);
    }

    // A neighbour may be entered when its kind is 1..37; anything else closes it, whatever the flag held.
    void onlyKinds1To37CanBeEntered_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("open");
        const int table[][2] = { { 1, 1 }, { 37, 1 }, { 4, 1 }, { 0, 0 }, { 38, 0 }, { -1, 0 }, { 32767, 0 } };
        for (auto& row : table)
            QTest::addRow("kind %d", row[0]) << row[0] << row[1];
    }
    void onlyKinds1To37CanBeEntered()
    {
        QFETCH(int, kind);
        QFETCH(int, open);
        GameState& g = state();
        g.mapchip.fill(1);
        for (int n : { 32, 92, 61, 63 }) // the four neighbours of cell 62
            g.mapchip[n] = i16(kind);
        const QString expected = QString(4, QLatin1Char(open ? '1' : '0'));
        for (int before : { 0, 1 }) {
            g.upok = g.downok = g.leftok = g.rightok = i16(before);
            g.dupok = g.ddownok = g.dleftok = g.drightok = i16(before);
            moveenabled(g, 62, 3);
            moveenabled2(g, 62, 4);
            QCOMPARE(QStringLiteral("%1%2%3%4").arg(g.upok).arg(g.downok).arg(g.leftok).arg(g.rightok), expected);
            QCOMPARE(QStringLiteral("%1%2%3%4").arg(g.dupok).arg(g.ddownok).arg(g.dleftok).arg(g.drightok), expected);
            // The unit's delay is that of its own cell, not of its neighbours.
            QCOMPARE(int(g.gwait[3]), 0);
            QCOMPARE(int(g.dwait[4]), 0);
        }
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
