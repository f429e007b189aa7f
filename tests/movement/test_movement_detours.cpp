// The rules of one step taken alone (corners, off the map, the wanted direction, closeness, the half-way test,
// the destination snap), then the eight detour scans on small maps: which side they choose, where they stop,
// and that they leave the unit's delay and its side's flags as computed for the cell it stands on.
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
    // Builds 30 strings of 30 characters, top row first. closedColumn(11, { 1, 9 }) walls column
    // 11 except at rows 1 and 9, and an empty list walls the column from top to bottom.
    QStringList rows;
    for (int r = 0; r < 30; ++r) {
        QString row(30, QLatin1Char('.'));
        // c indexes a row of 30 characters, so it has to lie in 0..29.
        if (!openRows.contains(r))
            row[c] = QLatin1Char('#');
        rows << row;
    }
    return rows;
}
} // namespace

// The slots call the step functions directly, on plain numbers or on the shared game state,
// without a window or timers. Qt Test runs a slot once per row of the _data slot that carries its
// name plus "_data", so renaming one of the pair without the other leaves the test without its
// rows.
class MovementDetoursTest : public QObject {
    Q_OBJECT

private slots:
    // Both coordinates, rounded to the nearest whole pixel (ties to the even one), multiples of 32.
    void cornerOfACellAfterRounding_data()
    {
        // QFETCH finds a column by its name and checks its type, so both must agree with the
        // variables declared in the test slot. A mismatch aborts the run instead of failing one
        // row.
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        QTest::addColumn<bool>("corner");
        QTest::newRow("origin") << 0.0 << 0.0 << true;
        QTest::newRow("a corner inside") << 32.0 << 64.0 << true;
        QTest::newRow("one step right") << 8.0 << 0.0 << false;
        QTest::newRow("one step down") << 0.0 << 8.0 << false;
        QTest::newRow("one step short on x only") << 24.0 << 32.0 << false;
        QTest::newRow("one step short on y only") << 32.0 << 24.0 << false;
        // Rounding comes before the test for a multiple of 32: 31.6 becomes 32 and counts, while
        // cutting the fraction off would give 31 and miss the corner.
        QTest::newRow("just below rounds up") << 31.6 << 32.0 << true;
        QTest::newRow("just above rounds down") << 32.4 << 0.0 << true;
        QTest::newRow("rounds away from the corner") << 31.4 << 0.0 << false;
        // Tells the tie rule apart from ordinary rounding: 32.5 goes to the even 32, a corner,
        // where rounding halves up would give 33.
        QTest::newRow("half a pixel past: ties to the even 32") << 32.5 << 0.0 << true;
        QTest::newRow("half a pixel short: ties to the even 32") << 0.0 << 31.5 << true;
        QTest::newRow("half a pixel past 33: ties to 34") << 33.5 << 0.0 << false;
        // A corner need not be on the map. -32 is a multiple of 32, and so is the parked 992 = 31
        // * 32, so a caller about to use the cell index also needs offMap.
        QTest::newRow("beaten god's place") << -32.0 << -32.0 << true;
        QTest::newRow("one step left of the map") << -8.0 << 0.0 << false;
        QTest::newRow("parked") << 992.0 << 992.0 << true;
    }
    void cornerOfACellAfterRounding()
    {
        QFETCH(double, left);
        QFETCH(double, top);
        QFETCH(bool, corner);
        QCOMPARE(onCorner(left, top), corner);
    }

    // Corners whose cell index would fall outside 1..900, or onto a cell of another row, are off the map.
    void cornersOutsideTheMapAreOff_data()
    {
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        QTest::addColumn<bool>("off");
        QTest::newRow("top-left cell") << 0.0 << 0.0 << false;
        // The map has 30 cells of 32 pixels a side, so 29 * 32 = 928 is the last corner on it and
        // 960 the first one beyond.
        QTest::newRow("bottom-right cell") << 928.0 << 928.0 << false;
        QTest::newRow("top-right cell") << 928.0 << 0.0 << false;
        QTest::newRow("bottom-left cell") << 0.0 << 928.0 << false;
        QTest::newRow("beaten god's place") << -32.0 << -32.0 << true;
        // Cells are numbered row * 30 + column + 1. Column -1 in row 0 gives 0, just under the
        // valid range, and row -1 in the row below gives -29.
        QTest::newRow("left of the map only") << -32.0 << 0.0 << true;
        QTest::newRow("above the map only") << 0.0 << -32.0 << true;
        // Column 30 in row 0 gives 0 * 30 + 30 + 1 = 31, a valid index that belongs to row 1. A
        // check of the index against 1..900 alone would let it through, so the column has to be
        // tested by itself.
        QTest::newRow("right of the map: would read the next row's first cell") << 960.0 << 0.0 << true;
        // Row 30 gives 30 * 30 + 0 + 1 = 901, one past the last cell.
        QTest::newRow("below the map") << 0.0 << 960.0 << true;
        QTest::newRow("parked") << 992.0 << 992.0 << true;
        QTest::newRow("parked on x only") << 992.0 << 0.0 << true;
    }
    void cornersOutsideTheMapAreOff()
    {
        QFETCH(double, left);
        QFETCH(double, top);
        QFETCH(bool, off);
        QCOMPARE(offMap(left, top), off);
    }

    // The axis value names the coordinate compared first, 0 for x and 1 for y. The other
    // coordinate decides only when the first already equals the destination, and DirNone is left
    // for a unit that matches on both. Since y grows downward, a larger destination y means
    // DirDown.
    void wantedDirectionByAxisOrder_data()
    {
        QTest::addColumn<QPointF>("pos");
        QTest::addColumn<QPoint>("end");
        QTest::addColumn<int>("axis");
        QTest::addColumn<int>("dir");
        // With at most one coordinate left to correct, the order must make no difference, so the
        // same seven cases are expected to give the same answers under both orders. The order is
        // part of the row name to keep the names distinct.
        for (int axis = 0; axis <= 1; ++axis) {
            const char* order = axis == 0 ? "horizontal first" : "vertical first";
            QTest::addRow("%s: right", order) << QPointF(32, 64) << QPoint(96, 64) << axis << int(DirRight);
            QTest::addRow("%s: left", order) << QPointF(96, 64) << QPoint(32, 64) << axis << int(DirLeft);
            QTest::addRow("%s: down", order) << QPointF(32, 64) << QPoint(32, 128) << axis << int(DirDown);
            QTest::addRow("%s: up", order) << QPointF(32, 128) << QPoint(32, 64) << axis << int(DirUp);
            QTest::addRow("%s: already there", order) << QPointF(32, 64) << QPoint(32, 64) << axis << int(DirNone);
            // There is no tolerance around the destination: 24 against 32 still asks for a step
            // right, and in the next row 72 against 64 asks for a step back up.
            QTest::addRow("%s: one step short on x", order) << QPointF(24, 64) << QPoint(32, 64) << axis << int(DirRight);
            QTest::addRow("%s: one step past on y", order) << QPointF(32, 72) << QPoint(32, 64) << axis << int(DirUp);
        }
        // Both axes to go: the axis order decides.
        QTest::newRow("horizontal first, both to go: x") << QPointF(0, 0) << QPoint(64, 64) << 0 << int(DirRight);
        QTest::newRow("vertical first, both to go: y") << QPointF(0, 0) << QPoint(64, 64) << 1 << int(DirDown);
        QTest::newRow("horizontal first, up-left: x") << QPointF(64, 64) << QPoint(0, 0) << 0 << int(DirLeft);
        QTest::newRow("vertical first, up-left: y") << QPointF(64, 64) << QPoint(0, 0) << 1 << int(DirUp);
        // The x difference of 8 does not take precedence for being small or nearly done. With y
        // first, the step left waits until y has reached 64.
        QTest::newRow("vertical first, x off by a step only") << QPointF(8, 0) << QPoint(0, 64) << 1 << int(DirDown);
    }
    void wantedDirectionByAxisOrder()
    {
        QFETCH(QPointF, pos);
        QFETCH(QPoint, end);
        QFETCH(int, axis);
        QFETCH(int, dir);
        QCOMPARE(wantedDirection(pos.x(), pos.y(), end.x(), end.y(), axis), dir);
    }

    // Less than 32 pixels apart on both axes, strictly.
    void closeUnder32ApartOnBothAxes_data()
    {
        QTest::addColumn<QPointF>("b"); // A stands at (320, 320)
        QTest::addColumn<bool>("close");
        QTest::newRow("same place") << QPointF(320, 320) << true;
        QTest::newRow("31 right") << QPointF(351, 320) << true;
        QTest::newRow("32 right") << QPointF(352, 320) << false;
        QTest::newRow("31 left") << QPointF(289, 320) << true;
        QTest::newRow("32 left") << QPointF(288, 320) << false;
        QTest::newRow("31 below") << QPointF(320, 351) << true;
        QTest::newRow("32 below") << QPointF(320, 352) << false;
        QTest::newRow("31 above") << QPointF(320, 289) << true;
        QTest::newRow("32 above") << QPointF(320, 288) << false;
        QTest::newRow("31 on both") << QPointF(351, 289) << true;
        QTest::newRow("close on x, 32 on y") << QPointF(328, 352) << false;
        QTest::newRow("close on y, 32 on x") << QPointF(288, 328) << false;
        // The distance is compared without rounding: 351.5 - 320 = 31.5 is under 32. Rounding the
        // position first would give 352 and a distance of 32, which is not close.
        QTest::newRow("a fraction under 32") << QPointF(351.5, 320) << true;
        QTest::newRow("diagonal neighbour corner") << QPointF(352, 352) << false;
        QTest::newRow("24 on both") << QPointF(296, 296) << true;
        QTest::newRow("parked") << QPointF(992, 992) << false;
    }
    void closeUnder32ApartOnBothAxes()
    {
        QFETCH(QPointF, b);
        QFETCH(bool, close);
        QCOMPARE(isClose(320, 320, b.x(), b.y()), close);
        // The rule reads the same from B's side.
        QCOMPARE(isClose(b.x(), b.y(), 320, 320), close);
    }

    // Exactly half-way between the demons' castle and the destination on either axis, or the two equal on it.
    void halfWayFromTheDemonsCastle_data()
    {
        QTest::addColumn<QPointF>("castle");
        QTest::addColumn<QPointF>("dest");
        QTest::addColumn<QPointF>("pos");
        QTest::addColumn<bool>("half");
        // The middle in x is (800 + 224) / 2 = 512. The unit's y of 800 is not the middle in y,
        // which is 496, so a match on one axis is enough.
        QTest::newRow("half-way on x") << QPointF(800, 800) << QPointF(224, 192) << QPointF(512, 800) << true;
        // The match is exact: 504 is a single 8-pixel step beyond 512 and no longer counts. A unit
        // that does not land on the middle itself is not half-way on that axis.
        QTest::newRow("one step past half-way on x") << QPointF(800, 800) << QPointF(224, 192) << QPointF(504, 800) << false;
        QTest::newRow("half-way on y") << QPointF(800, 800) << QPointF(224, 192) << QPointF(800, 496) << true;
        QTest::newRow("one step short of half-way on y") << QPointF(800, 800) << QPointF(224, 192) << QPointF(800, 504) << false;
        // The midpoint of 800 and 800 is 800, yet x = 648 is accepted, so equal coordinates are
        // more than a plain midpoint comparison. The y of 760 is not the middle 496 either, which
        // leaves the shared x as the only reason for true.
        QTest::newRow("castle and destination share x: every x")
            << QPointF(800, 800) << QPointF(800, 192) << QPointF(648, 760) << true;
        QTest::newRow("castle and destination share y: every y")
            << QPointF(832, 32) << QPointF(64, 32) << QPointF(648, 760) << true;
        QTest::newRow("standing on the castle") << QPointF(800, 800) << QPointF(224, 192) << QPointF(800, 800) << false;
        QTest::newRow("standing on the destination") << QPointF(800, 800) << QPointF(224, 192) << QPointF(224, 192) << false;
        // The middle in x is (64 + 192) / 2 = 128, while y = 0 is far from its middle of 880. The
        // axes are joined by "or", and distance on the other one does not cancel the match.
        QTest::newRow("half-way on x, far off on y") << QPointF(64, 864) << QPointF(192, 896) << QPointF(128, 0) << true;
    }
    void halfWayFromTheDemonsCastle()
    {
        QFETCH(QPointF, castle);
        QFETCH(QPointF, dest);
        QFETCH(QPointF, pos);
        QFETCH(bool, half);
        QCOMPARE(halfway(castle.x(), castle.y(), dest.x(), dest.y(), pos.x(), pos.y()), half);
    }

    // The destination click's snap: rounded, then down to the cell corner; toward zero below zero.
    void destinationSnapRoundsThenCutsDown_data()
    {
        QTest::addColumn<double>("v");
        QTest::addColumn<int>("snapped");
        QTest::newRow("0") << 0.0 << 0;
        QTest::newRow("31") << 31.0 << 0;
        QTest::newRow("32") << 32.0 << 32;
        QTest::newRow("47") << 47.0 << 32;
        QTest::newRow("96") << 96.0 << 96;
        // The order of the two steps shows here: rounding 31.6 first gives 32 and the cell at 32,
        // while cutting down first would give 0.
        QTest::newRow("31.6 rounds up to a corner") << 31.6 << 32;
        QTest::newRow("31.4 stays in the cell") << 31.4 << 0;
        QTest::newRow("959, the last pixel") << 959.0 << 928;
        // Whole-number division drops the fraction toward zero, so -10 / 32 is 0 and a point
        // slightly left of or above the map snaps to the first cell. Rounding down instead would
        // give -32.
        QTest::newRow("-10 toward zero") << -10.0 << 0;
        QTest::newRow("-31 toward zero") << -31.0 << 0;
        QTest::newRow("-32") << -32.0 << -32;
        QTest::newRow("-33 toward zero") << -33.0 << -32;
        // Rounding makes this -32 before the cut, a full cell below zero. Without it the result
        // would be 0, as for -31.
        QTest::newRow("-31.6 rounds to -32") << -31.6 << -32;
    }
    void destinationSnapRoundsThenCutsDown()
    {
        QFETCH(double, v);
        QFETCH(int, snapped);
        QCOMPARE(snapToCell(v), snapped);
    }

    // A scan walks along the closed side, first toward column or row 0 and then, from the start
    // cell again, toward 29. It ends at the first cell whose neighbour on that side is open, and
    // the direction written is the way walked to get there. Rows that expect no opening start from
    // a nonzero preset, so a direction left alone can be told from one reset to 0.
    void closedStepScansForAnOpening_data()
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
        // Column 11 is one cell to the right and column 2 is eight to the left, yet the answer is
        // left: the scan does not compare distances.
        QTest::newRow("down closed: a far opening left wins over a near one right")
            << 1 << row6 << QPoint(10, 5) << 0 << int(DirLeft) << QPoint(2, 5);
        QTest::newRow("down closed from column 0: only the right half")
            << 1 << QStringList { "", "", "", "", "", "", "#####.########################" }
            << QPoint(0, 5) << 0 << int(DirRight) << QPoint(5, 5);
        // The left half is searched down to column 0 without success, then the scan returns to the
        // start cell. No cell lies to its right, so it ends where it began.
        QTest::newRow("down closed from column 29: nothing right of it")
            << 1 << QStringList { "", "", "", "", "", "", "##############################" }
            << QPoint(29, 5) << 2 << 2 << QPoint(29, 5);
        // Beyond the edge there is no cell to step to, so the whole bottom row counts as closed
        // below. Both halves run out and the scan ends at column 29.
        QTest::newRow("the bottom edge: nothing found, the direction kept")
            << 1 << QStringList() << QPoint(12, 29) << 1 << 1 << QPoint(29, 29);
        QTest::newRow("up closed: the opening right")
            << 2 << QStringList { "", "", "", "", "####################.#########" }
            << QPoint(10, 5) << 0 << int(DirRight) << QPoint(20, 5);
        QTest::newRow("the top edge: nothing found")
            << 2 << QStringList() << QPoint(3, 0) << 4 << 4 << QPoint(29, 0);
        // Rows 1 and 9 are both four cells away from row 5. Up is searched first, so row 1 is
        // taken.
        QTest::newRow("right closed: the opening up")
            << 3 << closedColumn(11, { 1, 9 }) << QPoint(10, 5) << 0 << int(DirUp) << QPoint(10, 1);
        QTest::newRow("right closed from row 0: only downward")
            << 3 << closedColumn(11, { 8 }) << QPoint(10, 0) << 0 << int(DirDown) << QPoint(10, 8);
        QTest::newRow("right closed from row 29: nothing below it")
            << 3 << closedColumn(11, {}) << QPoint(10, 29) << 3 << 3 << QPoint(10, 29);
        // The wall stands in column 9, next to the unit. Rows 4 to 0 are tried first, then the
        // rows below until the gap at 28.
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
    void closedStepScansForAnOpening()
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
        // The reset has to come first: the checks at the end that the other side's fields are 0
        // rely on it. The forest cell is set after the drawing so that the map cannot replace it.
        test::drawMap(g, map);
        const int startCell = test::cellOf(start.x(), start.y());
        g.mapchip[startCell] = 4; // forest under the unit: its own delay must come back
        (demon ? g.ddir[who] : g.gdir[who]) = i16(preset);
        // The scan takes this by reference and moves it along the map, so it gets its own variable
        // and startCell keeps the unit's real cell.
        int cindex = startCell;
        scans[scan](g, cindex, who);

        QCOMPARE(int(demon ? g.ddir[who] : g.gdir[who]), found);
        // The index is left on the last cell examined and is not put back. Code that calls a scan
        // must not take it for the unit's position afterwards.
        QCOMPARE(cindex, test::cellOf(stop.x(), stop.y()));
        // 5000 is the delay that goes with the forest cell. The scan passes over other cells on
        // its way, so it has to work out the delay for the start cell again before it returns.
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
        // The rows cover the edge that matches the scan: scan 1 looks down from the bottom row,
        // scan 8 looks left from column 0. Cell 871 is 29 * 30 + 0 + 1, the bottom-left corner.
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
        // A separate copy with the same map, on which the plain flag calculation runs for the
        // start cell. It has to be taken before the scan, which changes g.
        GameState expected = g;
        if (demon)
            moveenabled2(expected, cell, 2);
        else
            moveenabled(expected, cell, 2);
        int cindex = cell;
        scans[scan](g, cindex, 2);
        // All eight flags are compared, not just the four of the scanning side, so a scan that
        // wrote to the other side's flags would fail here too.
        QCOMPARE(g.upok, expected.upok);
        QCOMPARE(g.downok, expected.downok);
        QCOMPARE(g.leftok, expected.leftok);
        QCOMPARE(g.rightok, expected.rightok);
        QCOMPARE(g.dupok, expected.dupok);
        QCOMPARE(g.ddownok, expected.ddownok);
        QCOMPARE(g.dleftok, expected.dleftok);
        QCOMPARE(g.drightok, expected.drightok);
        // Neither side had a direction before the scan, and finding no opening must not produce
        // one.
        QCOMPARE(int(g.gdir[2]) + int(g.ddir[2]), 0);
    }
};

// Supplies main() for this test program. The .moc file is included after it because the class with
// Q_OBJECT is defined in a .cpp file, so its generated code has to be compiled here.
QTEST_MAIN(MovementDetoursTest)
#include "test_movement_detours.moc"
