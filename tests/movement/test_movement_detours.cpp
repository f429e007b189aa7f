// The eight detour scans on small maps: which side they choose, where they stop, and that they leave the
// unit's delay and its side's flags as computed for the cell it stands on.
#include "movement/steps.h"
#include "movement/terrain.h"
#include "state/gamestate.h"
#include "tests/movement/mapfixture.h"

#include <QtTest>

using namespace tvr;

namespace {
using Scan = void (*)(GameState&, int&, int);
// 1..4 the god scans (closed side down, up, right, left), 5..8 their demon twins.
const Scan scans[9] = { nullptr, checkmove1, checkmove2, checkmove3, checkmove4,
                        dcheckmove1, dcheckmove2, dcheckmove3, dcheckmove4 };

// A map whose column c holds no terrain except in the given rows.
QStringList closedColumn(int c, QList<int> openRows)
{
    QStringList rows;
    for (int r = 0; r < 30; ++r) {
        QString row(30, QLatin1Char('.'));
        if (!openRows.contains(r))
            row[c] = QLatin1Char('#');
        rows << row;
    }
    return rows;
}
} // namespace

class MovementDetoursTest : public QObject {
    Q_OBJECT

private slots:
    void scan_data()
    {
        QTest::addColumn<int>("scan");
        QTest::addColumn<QStringList>("map");
        QTest::addColumn<QPoint>("start"); // column, row
        QTest::addColumn<int>("preset");
        QTest::addColumn<int>("found");
        QTest::addColumn<QPoint>("stop");  // the last cell examined

        // Row 6 closed but for columns 2 and 11: the whole left half is searched before the right.
        const QStringList row6 { "", "", "", "", "", "",
                                 "##.########.##################" }; // 6
        QTest::newRow("down closed: a far opening left wins over a near one right")
            << 1 << row6 << QPoint(10, 5) << 0 << int(DirLeft) << QPoint(2, 5);
        QTest::newRow("down closed from column 0: only the right half")
            << 1 << QStringList { "", "", "", "", "", "", "#####.########################" }
            << QPoint(0, 5) << 0 << int(DirRight) << QPoint(5, 5);
        QTest::newRow("down closed from column 29: nothing right of it")
            << 1 << QStringList { "", "", "", "", "", "", "##############################" }
            << QPoint(29, 5) << 2 << 2 << QPoint(29, 5);
        QTest::newRow("the bottom edge: nothing found, the direction kept")
            << 1 << QStringList() << QPoint(12, 29) << 1 << 1 << QPoint(29, 29);
        QTest::newRow("up closed: the opening right")
            << 2 << QStringList { "", "", "", "", "####################.#########" }
            << QPoint(10, 5) << 0 << int(DirRight) << QPoint(20, 5);
        QTest::newRow("the top edge: nothing found")
            << 2 << QStringList() << QPoint(3, 0) << 4 << 4 << QPoint(29, 0);
        QTest::newRow("right closed: the opening up")
            << 3 << closedColumn(11, { 1, 9 }) << QPoint(10, 5) << 0 << int(DirUp) << QPoint(10, 1);
        QTest::newRow("right closed from row 0: only downward")
            << 3 << closedColumn(11, { 8 }) << QPoint(10, 0) << 0 << int(DirDown) << QPoint(10, 8);
        QTest::newRow("right closed from row 29: nothing below it")
            << 3 << closedColumn(11, {}) << QPoint(10, 29) << 3 << 3 << QPoint(10, 29);
        QTest::newRow("left closed: the opening down")
            << 4 << closedColumn(9, { 28 }) << QPoint(10, 5) << 0 << int(DirDown) << QPoint(10, 28);
        QTest::newRow("the left edge: nothing found")
            << 4 << QStringList() << QPoint(0, 7) << 2 << 2 << QPoint(0, 29);
        QTest::newRow("demon, down closed") << 5 << row6 << QPoint(10, 5) << 0 << int(DirLeft) << QPoint(2, 5);
        QTest::newRow("demon, up closed")
            << 6 << QStringList { "", "", "", "", "####################.#########" }
            << QPoint(10, 5) << 0 << int(DirRight) << QPoint(20, 5);
        QTest::newRow("demon, right closed")
            << 7 << closedColumn(11, { 1 }) << QPoint(10, 5) << 0 << int(DirUp) << QPoint(10, 1);
        QTest::newRow("demon, the right edge") << 7 << QStringList() << QPoint(29, 4) << 1 << 1 << QPoint(29, 29);
        QTest::newRow("demon, left closed")
            << 8 << closedColumn(9, { 28 }) << QPoint(10, 5) << 0 << int(DirDown) << QPoint(10, 28);
    }
    void scan()
    {
        QFETCH(int, scan);
        QFETCH(QStringList, map);
        QFETCH(QPoint, start);
        QFETCH(int, preset);
        QFETCH(int, found);
        QFETCH(QPoint, stop);
        const bool demon = scan > 4;
        const int who = 5;
        resetStateForTest();
        GameState& g = state();
        test::drawMap(g, map);
        const int startCell = test::cellOf(start.x(), start.y());
        g.mapchip[startCell] = 4; // forest under the unit: its own delay must come back
        (demon ? g.ddir[who] : g.gdir[who]) = i16(preset);
        int cindex = startCell;
        scans[scan](g, cindex, who);

        QCOMPARE(int(demon ? g.ddir[who] : g.gdir[who]), found);
        QCOMPARE(cindex, test::cellOf(stop.x(), stop.y()));
        QCOMPARE(int(demon ? g.dwait[who] : g.gwait[who]), 5000);
        // The other side's fields are never touched.
        QCOMPARE(int(demon ? g.gdir[who] : g.ddir[who]), 0);
        QCOMPARE(int(demon ? g.gwait[who] : g.dwait[who]), 0);
        QCOMPARE(int(demon ? g.upok + g.downok + g.leftok + g.rightok : g.dupok + g.ddownok + g.dleftok + g.drightok), 0);
    }

    // On a map of terrain only the edges close a neighbour: after a scan that found nothing, the side's
    // four flags are exactly those of the start cell.
    void edgeScanLeavesTheStartCellsFlags_data()
    {
        QTest::addColumn<int>("scan");
        QTest::addColumn<int>("cell");
        QTest::newRow("god, bottom row") << 1 << test::cellOf(12, 29);
        QTest::newRow("god, top-left corner") << 2 << 1;
        QTest::newRow("god, right column") << 3 << test::cellOf(29, 14);
        QTest::newRow("demon, bottom-left corner") << 5 << 871;
        QTest::newRow("demon, left column") << 8 << test::cellOf(0, 3);
    }
    void edgeScanLeavesTheStartCellsFlags()
    {
        QFETCH(int, scan);
        QFETCH(int, cell);
        const bool demon = scan > 4;
        resetStateForTest();
        GameState& g = state();
        test::drawMap(g);
        GameState expected = g;
        if (demon)
            moveenabled2(expected, cell, 2);
        else
            moveenabled(expected, cell, 2);
        int cindex = cell;
        scans[scan](g, cindex, 2);
        QCOMPARE(g.upok, expected.upok);
        QCOMPARE(g.downok, expected.downok);
        QCOMPARE(g.leftok, expected.leftok);
        QCOMPARE(g.rightok, expected.rightok);
        QCOMPARE(g.dupok, expected.dupok);
        QCOMPARE(g.ddownok, expected.ddownok);
        QCOMPARE(g.dleftok, expected.dleftok);
        QCOMPARE(g.drightok, expected.drightok);
        QCOMPARE(int(g.gdir[2]) + int(g.ddir[2]), 0);
    }
};

QTEST_MAIN(MovementDetoursTest)
#include "test_movement_detours.moc"
