// The save record on its own: the 222 keys and their text forms, the snap of demon positions, the defaults
// of an empty slot and what the reader makes of values the game never writes.
#include "save/saverecord.h"
#include "tests/support/draws.h"

#include <QMap>
#include <QRegularExpression>
#include <QtTest>

using namespace tvr;

namespace {

using Values = QMap<QString, QString>;

// The closure holds its own copy of the map, so it can be built from a temporary such as
// lookupIn({ { "savemode", "1" } }). A missing key gives the caller's default, but a key stored
// with empty text gives that empty text, which is how the "ghp1=" row differs from a slot without
// ghp1.
SlotLookup lookupIn(const Values& v)
{
    return [v](const QString& key, const QString& def) { return v.value(key, def); };
}

// The map drops the record's order and folds repeated keys into one, the last value winning. A
// size of 222 after this call therefore also means that no key came twice; order is checked
// through keysOf instead.
Values toMap(const SaveRecord& r)
{
    Values m;
    for (const auto& p : r)
        m.insert(p.first, p.second);
    return m;
}

// Reads a slot into a scrambled state and field, then writes it again: the text each key comes back as.
Values readBack(int slot, const Values& stored)
{
    // These values differ from the defaults (stage 1, 120 hit points, savemode 0, god at 0,0 and
    // hidden, demon unit at 992,992), so a reader that left one of them alone would show up in the
    // text written back.
    GameState g;
    g.stageno = 2;
    g.ghp[1] = 7;
    g.savemode[slot] = 9;
    FieldUnits u;
    u.god[1] = { 500, 500, true };
    u.mons[0] = { 100, 100, true };
    applySaveRecord(slot, lookupIn(stored), g, u);
    // The result has passed through the writer as well, so demon positions come back snapped: a
    // stored dx0=808 returns as 800 even when the reader accepts it.
    return toMap(buildSaveRecord(slot, g, u));
}

// The record as the game's design gives it: the 222 keys in the order they are written and read, each
// with the text of its default when the slot lacks it.
struct GodDefaults {
    // The members must stay in this order, since the rows below fill them by position. hp serves
    // both ghp and gmhp. In the six filled rows hei is 100 times carry, for instance 30 and 3000,
    // which is the full troop the reader allows for that leadership.
    int hp, str, def, intel, speed, carry, hei;
};
// Row 0 is a blank so that the index equals the number in the key: kGodDefaults[1] belongs to
// ghp1, gstr1 and so on.
const GodDefaults kGodDefaults[7] = {
    {},
    { 120, 130, 100, 130, 800, 30, 3000 },
    { 100, 130, 80, 150, 300, 30, 3000 },
    { 120, 130, 130, 80, 1000, 50, 5000 },
    { 150, 100, 100, 80, 500, 50, 5000 },
    { 80, 80, 150, 150, 800, 40, 4000 },
    { 150, 130, 80, 100, 300, 20, 2000 },
};

// Spelled out by hand rather than taken from saveKeyNames(), so the tests have something
// independent to compare with. The count adds up as 2 + 6 x 15 gods + 3 + 5 + 4 x 11 troops + 10 x
// 5 demon units + 6 x 2 destinations + 2 view + 3 x 3 bosses + 5 towns = 222. The order of the add
// calls is itself checked, so moving one breaks keysAreTheGamesOwn222InOrder.
SaveRecord recordWithDefaults()
{
    SaveRecord r;
    auto add = [&](const QString& key, const QString& def) { r.append({ key, def }); };
    auto n = [](int v) { return QString::number(v); };
    add("savemode", "0");
    add("stageno", "1");
    for (int k = 1; k <= 6; ++k) {
        const GodDefaults& d = kGodDefaults[k];
        add("gx" + n(k), "0");
        add("gy" + n(k), "0");
        add("gv" + n(k), "False");
        add("ghp" + n(k), n(d.hp));
        add("gmhp" + n(k), n(d.hp));
        add("gstr" + n(k), n(d.str));
        add("gdef" + n(k), n(d.def));
        add("gint" + n(k), n(d.intel));
        add("gspeed" + n(k), n(d.speed));
        add("gcarry" + n(k), n(d.carry));
        add("gitem" + n(k), "0");
        add("ghei" + n(k), n(d.hei));
        add("gmhei" + n(k), "0");
        add("ghstr" + n(k), "10");
        add("ghdef" + n(k), "10");
    }
    add("ggold", "0");
    add("gcount", "6");
    add("daccount", "15");
    for (const char* key : { "dhp", "dmhp", "dstr", "ddef", "dint" })
        add(key, "100");
    const QPair<const char*, const char*> troops[] = { { "dheispeed", "500" }, { "dhei", "2500" }, { "dhstr", "14" },
                                                        { "dhdef", "14" } };
    // Grouped by stem, not by unit: dheispeed0 to dheispeed10 come first, then dhei0 to dhei10.
    // Swapping the two loops would give the same keys in the wrong order. These arrays have eleven
    // entries, one more than the demon units below.
    for (const auto& [stem, def] : troops)
        for (int i = 0; i <= 10; ++i)
            add(stem + n(i), def);
    // Grouped by unit here: dx0, dy0, dv0, dendx0, dendy0, then dx1. The last index is 9, while
    // the troop values above go on to 10.
    for (int i = 0; i <= 9; ++i) {
        add("dx" + n(i), "992");
        add("dy" + n(i), "992");
        add("dv" + n(i), "False");
        add("dendx" + n(i), "-32");
        add("dendy" + n(i), "-32");
    }
    for (int k = 1; k <= 6; ++k) {
        add("endx" + n(k), "-32");
        add("endy" + n(k), "-32");
    }
    add("mapx", "10");
    add("mapy", "10");
    // The three keys of one boss stay together: balx, baly, balv, then belx.
    for (const char* boss : { "bal", "bel", "sat" }) {
        add(boss + QStringLiteral("x"), "992");
        add(boss + QStringLiteral("y"), "992");
        add(boss + QStringLiteral("v"), "False");
    }
    for (int t = 1; t <= 5; ++t)
        add("mintown" + n(t), "0");
    return r;
}

// Keeps the record's order and any repeated key, both of which toMap loses.
QStringList keysOf(const SaveRecord& r)
{
    QStringList keys;
    for (const auto& p : r)
        keys << p.first;
    return keys;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for its
// namesake. The tests share no fields: each makes its own state and field units, so they can run
// singly or in any order.
class SaveRecordTest : public QObject {
    Q_OBJECT

private slots:

    void keysAreTheGamesOwn222InOrder()
    {
        const QStringList want = keysOf(recordWithDefaults());
        // Checks the handwritten list first, so that a slip in recordWithDefaults() is not taken
        // for one in the code under test.
        QCOMPARE(want.size(), 222);
        const QStringList keys = saveKeyNames();
        QCOMPARE(keys, want);
        // The writer writes them in that order, and the reader asks for them in that order.
        GameState g;
        // g has to be a variable because the writer changes it: it leaves the snapped demon
        // positions in g.dx and g.dy.
        QCOMPARE(keysOf(buildSaveRecord(0, g, FieldUnits {})), want);
        QStringList asked;
        FieldUnits u;
        // The lookup notes each key it is asked for and answers with the default. A key skipped,
        // asked for twice or asked for out of turn makes the two lists differ.
        applySaveRecord(0, [&](const QString& key, const QString& def) { asked << key; return def; }, g, u);
        QCOMPARE(asked, want);
        // The store may fold letter case on some systems: the names must stay distinct all the same.
        QSet<QString> folded;
        for (const QString& k : keys)
            folded.insert(k.toLower());
        QCOMPARE(folded.size(), 222);
    }

    void savedDemonPositionSnapsToItsCorner_data()
    {
        QTest::addColumn<double>("v");
        QTest::addColumn<double>("snapped");
        QTest::newRow("on a corner") << 800.0 << 800.0;
        QTest::newRow("8 right of a corner") << 808.0 << 800.0;
        QTest::newRow("parked") << 992.0 << 992.0;
        QTest::newRow("just short of the next corner") << 831.0 << 800.0;
        // The value is rounded to a whole number before it is cut to a multiple of 32: 31.5
        // becomes 32 and stays there. Cutting the fraction off first would give 31 and then 0.
        QTest::newRow("fraction rounding up to a corner") << 31.5 << 32.0;
        QTest::newRow("tie rounds to even") << 32.5 << 32.0;
        // What lies beyond a multiple of 32 is dropped toward zero, so -10 gives 0. Rounding down
        // would give -32, which the last row uses as the place of a beaten god.
        QTest::newRow("negative moves toward zero") << -10.0 << 0.0;
        QTest::newRow("beaten god's place") << -32.0 << -32.0;
    }
    void savedDemonPositionSnapsToItsCorner()
    {
        QFETCH(double, v);
        QFETCH(double, snapped);
        // QCOMPARE takes 0.0 and -0.0 as equal, so the -10 row passes with either sign of zero.
        QCOMPARE(correctxy2Coord(v), snapped);
    }

    // What the writer puts out: texts in the record's forms, the slot's own savemode, demon units
    // snapped into dx / dy (and only there), gods exact.
    void writerPutsOutTheRecordsForms()
    {
        GameState g;
        g.savemode[2] = 1;
        g.stageno = 2;
        g.ggold = -5;
        g.ghei[3] = 5000;
        g.endx[1] = -32;
        FieldUnits u;
        // The same x of 808 goes to a god and to a demon unit, to tell the two treatments apart:
        // gx1 must stay 808 while dx0 becomes 800. The demon's y of 200 becomes 192, which is 6 x
        // 32.
        u.god[1] = { 808, 768, true };
        u.god[2] = { 0, 0, false };
        u.mons[0] = { 808, 200, true };
        u.mons[8] = { 992, 992, false };
        u.mapx = -310;
        u.mapy = -630;
        const Values out = toMap(buildSaveRecord(2, g, u));
        QCOMPARE(out.size(), 222);
        QCOMPARE(out["savemode"], QString("1"));
        QCOMPARE(out["stageno"], QString("2"));
        QCOMPARE(out["ggold"], QString("-5"));
        QCOMPARE(out["ghei3"], QString("5000"));
        QCOMPARE(out["endx1"], QString("-32"));
        QCOMPARE(out["gx1"], QString("808"));
        QCOMPARE(out["gv1"], QString("True"));
        QCOMPARE(out["gv2"], QString("False"));
        QCOMPARE(out["gx2"], QString("0"));
        QCOMPARE(out["dx0"], QString("800"));
        QCOMPARE(out["dy0"], QString("192"));
        QCOMPARE(out["dx8"], QString("992"));
        QCOMPARE(out["dv8"], QString("False"));
        QCOMPARE(out["mapx"], QString("-310"));
        // Writing has a side effect callers must allow for: the snapped position is also stored in
        // the game state passed in.
        QCOMPARE(g.dx[0], i16(800));
        QCOMPARE(g.dy[0], i16(192));

        // A fractional or negative-zero position keeps the single-precision text.
        u.god[1] = { 808.25, -0.0, true };
        // 808.25 is exact in single precision, so its text has no stray digits. The negative zero
        // must come out as "0", without a sign.
        const Values frac = toMap(buildSaveRecord(2, g, u));
        QCOMPARE(frac["gx1"], QString("808.25"));
        QCOMPARE(frac["gy1"], QString("0"));
    }

    // A slot written by the game reads back to exactly what was written.
    void writtenSlotReadsBackUnchanged()
    {
        GameState g;
        g.savemode[1] = 1;
        g.stageno = 3;
        g.dmhp = 500;
        // The values have to be ones the reader accepts, or it would replace them and the round
        // trip would differ. Hit points of 10 to 60 stay below the maximum of 100, and
        // destinations are multiples of 32 on the map.
        for (int k = 1; k <= 6; ++k) {
            g.ghp[k] = i16(10 * k);
            g.gmhp[k] = 100;
            g.gcarry[k] = 30;
            // Gives 1, 2, 3, 4, 0, 1 for the six gods, since 5 is a value the reader turns into 0.
            g.gitem[k] = i16(k % 5);
            g.endx[k] = i16(32 * k);
            g.endy[k] = i16(64 * k);
        }
        // Both coordinates must be -32 to mean no destination; with only one of them set, the
        // reader would reset the pair.
        g.endx[6] = g.endy[6] = -32;
        g.gcount = 4;
        g.daccount = 3;
        for (int i = 0; i <= 10; ++i)
            g.dheispeed[i] = i16(350 + i);
        for (int i = 0; i <= 9; ++i) {
            g.dendx[i] = 192;
            g.dendy[i] = 32;
        }
        for (int t = 1; t <= 5; ++t)
            g.mintown[t] = i16(t % 3);
        FieldUnits u;
        u.god[4] = { -32, -32, true };
        // 416 and 96 are already multiples of 32 (13 x 32 and 3 x 32), so the writer's snap leaves
        // them alone and the comparison can be exact.
        u.mons[3] = { 416, 96, true };
        u.sat = { 832, 32, true };
        u.mapx = 10;
        u.mapy = -630;
        const Values written = toMap(buildSaveRecord(1, g, u));
        const Values back = readBack(1, written);
        // The key is joined to both sides so that a failed comparison names the key and not just
        // two numbers.
        for (auto it = written.cbegin(); it != written.cend(); ++it)
            QCOMPARE(it.key() + "=" + back.value(it.key()), it.key() + "=" + it.value());
    }

    // A slot holding nothing but "savemode=1" loads as the record's defaults.
    void onlySavemodeReadsAsDefaults()
    {
        // State and units start away from the defaults here, so the checks below show that the
        // reader sets a missing key to its default rather than skipping it.
        GameState g;
        g.stageno = 3;
        g.gcount = 1;
        FieldUnits u;
        u.god[6] = { 64, 64, true };
        u.mons[5] = { 64, 64, true };
        u.bel = { 64, 64, true };
        u.mapx = -630;
        applySaveRecord(3, lookupIn({ { "savemode", "1" } }), g, u);
        QCOMPARE(g.savemode[3], i16(1));
        QCOMPARE(g.stageno, i16(1));
        QCOMPARE(g.gcount, i16(6));
        QCOMPARE(g.daccount, i16(15));
        QCOMPARE(g.ggold, i16(0));
        for (i16 v : { g.dhp, g.dmhp, g.dstr, g.ddef, g.dint })
            QCOMPARE(v, i16(100));
        for (int k = 1; k <= 6; ++k) {
            const GodDefaults& d = kGodDefaults[k];
            // The cast to int is needed because QCOMPARE wants both sides of one type, and the
            // table holds int while the state holds i16.
            QCOMPARE(int(g.ghp[k]), d.hp);
            QCOMPARE(int(g.gmhp[k]), d.hp);
            QCOMPARE(int(g.gstr[k]), d.str);
            QCOMPARE(int(g.gdef[k]), d.def);
            QCOMPARE(int(g.gint[k]), d.intel);
            QCOMPARE(int(g.gspeed[k]), d.speed);
            QCOMPARE(int(g.gcarry[k]), d.carry);
            QCOMPARE(int(g.ghei[k]), d.hei);
            QCOMPARE(g.gitem[k], i16(0));
            QCOMPARE(g.gmhei[k], i16(0));
            QCOMPARE(g.ghstr[k], i16(10));
            QCOMPARE(g.ghdef[k], i16(10));
            QCOMPARE(g.endx[k], i16(-32));
            QCOMPARE(g.endy[k], i16(-32));
            QCOMPARE(u.god[std::size_t(k)].x, 0.0);
            QCOMPARE(u.god[std::size_t(k)].y, 0.0);
            QVERIFY(!u.god[std::size_t(k)].shown);
        }
        for (int i = 0; i <= 10; ++i) {
            QCOMPARE(g.dheispeed[i], i16(500));
            QCOMPARE(g.dhei[i], i16(2500));
            QCOMPARE(g.dhstr[i], i16(14));
            QCOMPARE(g.dhdef[i], i16(14));
        }
        for (int i = 0; i <= 9; ++i) {
            QCOMPARE(u.mons[std::size_t(i)].x, 992.0);
            QCOMPARE(u.mons[std::size_t(i)].y, 992.0);
            QVERIFY(!u.mons[std::size_t(i)].shown);
            QCOMPARE(g.dendx[i], i16(-32));
            QCOMPARE(g.dendy[i], i16(-32));
        }
        for (const FieldUnits::Unit& b : { u.bal, u.bel, u.sat }) {
            QCOMPARE(b.x, 992.0);
            QCOMPARE(b.y, 992.0);
            QVERIFY(!b.shown);
        }
        QCOMPARE(u.mapx, 10.0);
        QCOMPARE(u.mapy, 10.0);
        for (int t = 1; t <= 5; ++t)
            QCOMPARE(g.mintown[t], i16(0));
    }

    // A slot holding nothing but "savemode=1" reads every other key as its default: written out again,
    // each key gives its default's text.
    void emptySlotGivesEveryDefault()
    {
        const SaveRecord want = recordWithDefaults();
        const Values back = readBack(2, { { "savemode", "1" } });
        // The same defaults as in the test before, but compared as text and over the whole record,
        // so the written form counts too: "False" or "992" must match to the letter. savemode is
        // the exception, being the one key stored.
        for (const auto& [key, def] : want)
            QCOMPARE(key + QLatin1Char('=') + back.value(key),
                     key + QLatin1Char('=') + (key == QLatin1String("savemode") ? QStringLiteral("1") : def));
        QCOMPARE(back.size(), 222);
    }

    // The reader takes the slot's own element of savemode and nothing of the other slots.
    void savemodeGoesToItsOwnSlot()
    {
        GameState g;
        g.savemode[0] = 1;
        g.savemode[1] = 0;
        FieldUnits u;
        applySaveRecord(2, lookupIn({ { "savemode", "1" } }), g, u);
        QCOMPARE(g.savemode[0], i16(1));
        QCOMPARE(g.savemode[1], i16(0));
        QCOMPARE(g.savemode[2], i16(1));
        // slotSavemode follows the reader's rule for this key: absent or not a number both give 0.
        QCOMPARE(slotSavemode(lookupIn({})), i16(0));
        QCOMPARE(slotSavemode(lookupIn({ { "savemode", "1" } })), i16(1));
        QCOMPARE(slotSavemode(lookupIn({ { "savemode", "x" } })), i16(0));
    }

    // Values the game never writes read as the key's default; values it does write are kept. Each row
    // stores a few keys ("key=value", separated by blanks) and reads some back.
    void unwrittenValuesReadAsTheDefault_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("readAs");
        // Built from a QChar because a NUL inside a plain string literal would end the text there
        // when it is turned into a QString.
        const QString nul = QString(QChar(0));
        QTest::newRow("not a number") << "ghp1=abc" << "ghp1=120";
        QTest::newRow("beyond 16 bits") << "ghp1=99999" << "ghp1=120";
        QTest::newRow("empty") << "ghp1=" << "ghp1=120";
        QTest::newRow("trailing junk") << "ggold=12x" << "ggold=0";
        QTest::newRow("fraction for an integer") << "ggold=1.5" << "ggold=0";
        // The whole text has to be a number. A conversion that stopped at the NUL would return 77.
        QTest::newRow("number then a NUL") << "ggold=77" + nul + "zz" << "ggold=0";
        // Position coordinates are judged as a pair: gy1=32 would be fine alone, but the bad gx1
        // sends both to their default. Demon units, bosses, destinations and the view have rows
        // for the same rule below.
        QTest::newRow("position then a NUL") << "gx1=416" + nul + "9 gy1=32" << "gx1=0 gy1=0";
        QTest::newRow("beaten god's hit points") << "ghp1=-32768" << "ghp1=-32768";
        QTest::newRow("stage 7") << "stageno=7" << "stageno=1";
        QTest::newRow("stage 0") << "stageno=0" << "stageno=1";
        QTest::newRow("stage -1") << "stageno=-1" << "stageno=1";
        QTest::newRow("stage 3") << "stageno=3" << "stageno=3";
        // View offsets run from 10 down to -630 in steps of 32, as 10 - 20 x 32 = -630. So 11 is
        // off the grid, and -662, one step further, is past the end.
        QTest::newRow("view off the grid") << "mapx=11" << "mapx=10";
        QTest::newRow("view past the bottom") << "mapy=-662" << "mapy=10";
        QTest::newRow("view not a number") << "mapx=nan" << "mapx=10";
        QTest::newRow("view at the far corner") << "mapx=-630 mapy=-630" << "mapx=-630 mapy=-630";
        QTest::newRow("view with one bad offset") << "mapx=-630 mapy=11" << "mapx=10 mapy=10";
        QTest::newRow("shown neither True nor False") << "gv1=yes" << "gv1=False";
        QTest::newRow("shown as a number") << "balv=1" << "balv=False";
        QTest::newRow("shown True") << "gv1=True" << "gv1=True";
        QTest::newRow("position far off") << "gx1=1e30" << "gx1=0";
        QTest::newRow("position infinite") << "gy1=inf" << "gy1=0";
        QTest::newRow("position fraction kept") << "gx1=808.5 gy1=32" << "gx1=808.5 gy1=32";
        QTest::newRow("shown god far off the map") << "gx1=20000 gy1=-20000 gv1=True" << "gx1=0 gy1=0 gv1=True";
        // The last cell begins at 29 x 32 = 928, so 929 is the first whole number refused. Gods
        // need not stand on a multiple of 32, as the 808.5 row shows.
        QTest::newRow("god just past the last cell") << "gx2=929 gy2=100" << "gx2=0 gy2=0";
        QTest::newRow("beaten god's place") << "gx3=-32 gy3=-32 gv3=True" << "gx3=-32 gy3=-32";
        QTest::newRow("half a beaten god's place") << "gx3=-32 gy3=100" << "gx3=0 gy3=0";
        QTest::newRow("boss position far off") << "satx=-40000" << "satx=992";
        QTest::newRow("boss half on the map") << "balx=100 baly=992" << "balx=992 baly=992";
        QTest::newRow("boss out on the demons' castle") << "satx=64 saty=864 satv=True" << "satx=64 saty=864";
        QTest::newRow("demon unit off its corner") << "dx0=808 dy0=200" << "dx0=800 dy0=192";
        QTest::newRow("demon unit not a number") << "dy0=?" << "dy0=992";
        // The shown flag is judged apart from the position: the unit goes back to 992,992 yet
        // stays shown.
        QTest::newRow("shown demon unit off the map") << "dx1=2000 dy1=480 dv1=True" << "dx1=992 dy1=992 dv1=True";
        QTest::newRow("demon unit with one bad coordinate") << "dx2=? dy2=480" << "dx2=992 dy2=992";
        QTest::newRow("destination off the grid") << "endx1=100 endy1=0" << "endx1=-32 endy1=-32";
        // 960 is a multiple of 32 (30 x 32) and so on the grid, but one cell beyond 928.
        QTest::newRow("destination off the map") << "endx2=0 endy2=960" << "endx2=-32 endy2=-32";
        QTest::newRow("destination on the last cell") << "endx1=928 endy1=928" << "endx1=928 endy1=928";
        QTest::newRow("destination half none") << "endx3=-32 endy3=64" << "endx3=-32 endy3=-32";
        QTest::newRow("demon target off the grid") << "dendx4=33 dendy4=32" << "dendx4=-32 dendy4=-32";
        QTest::newRow("demon target on a town") << "dendx4=224 dendy4=192" << "dendx4=224 dendy4=192";
        QTest::newRow("five potions") << "gitem1=5" << "gitem1=0";
        QTest::newRow("seven gods in the field") << "gcount=7" << "gcount=6";
        QTest::newRow("savemode 2") << "savemode=2" << "savemode=0";
        QTest::newRow("demon timer of 0 ms") << "dheispeed0=0" << "dheispeed0=500";
        QTest::newRow("town counted twice for its units") << "mintown1=13" << "mintown1=13";
        QTest::newRow("town count past the units") << "mintown1=21" << "mintown1=0";
        QTest::newRow("gold below zero") << "ggold=-32768" << "ggold=0";
        QTest::newRow("no hit points at most") << "gmhp1=0" << "gmhp1=120";
        QTest::newRow("boss with no hit points at most") << "dmhp=0" << "dmhp=100";
        // Hit points above the maximum go to the god's default, here 100 for god 2, not to the
        // maximum of 140. The reader asks for ghp2 before gmhp2, so this can be settled only once
        // both are read.
        QTest::newRow("hit points above their maximum") << "ghp2=150 gmhp2=140" << "ghp2=100 gmhp2=140";
        // The default of 100 would itself exceed the maximum of 60, so the smaller of the two is
        // taken.
        QTest::newRow("hit points above a low maximum") << "ghp2=150 gmhp2=60" << "ghp2=60 gmhp2=60";
        QTest::newRow("boss hit points above their maximum") << "dhp=600 dmhp=500" << "dhp=100 dmhp=500";
        QTest::newRow("attack below zero") << "gstr1=-1 gdef1=-5 gint1=-1" << "gstr1=130 gdef1=100 gint1=130";
        // A negative troop becomes 0, an empty troop, and not the default of 3000. Demon troops
        // and reserves do the same, whereas negative attack and defence values go to their
        // defaults.
        QTest::newRow("god's troop below zero") << "ghei1=-1" << "ghei1=0";
        QTest::newRow("demon troop below zero") << "dhei3=-5 dhei10=-2500" << "dhei3=0 dhei10=0";
        QTest::newRow("reserves below zero") << "gmhei1=-150" << "gmhei1=0";
        QTest::newRow("god troop far below zero") << "ghei2=-32768" << "ghei2=0";
        QTest::newRow("reserves not in hundreds") << "gmhei1=150" << "gmhei1=0";
        // 32700 is the largest multiple of 100 that fits in 16 signed bits, whose limit is 32767.
        QTest::newRow("reserves kept") << "gmhei1=32700" << "gmhei1=32700";
        // A troop is held to 100 times the leadership: 30 allows 3000, so 3100 is cut to 3000.
        // With gcarry3=20 the limit is 2000, below god 3's own default of 5000.
        QTest::newRow("troop beyond its leadership") << "ghei1=3100 gcarry1=30" << "ghei1=3000";
        QTest::newRow("troop beyond a low leadership") << "ghei3=4000 gcarry3=20" << "ghei3=2000";
        QTest::newRow("a full troop") << "ghei3=2000 gcarry3=20" << "ghei3=2000";
        QTest::newRow("no leadership") << "gcarry1=0" << "gcarry1=30";
        QTest::newRow("troop attack below zero") << "ghstr1=-1 dhdef2=-14" << "ghstr1=10 dhdef2=14";
        QTest::newRow("boss values below zero") << "dstr=-1 ddef=-1 dint=-1" << "dstr=100 ddef=100 dint=100";
        QTest::newRow("more victories needed than a stage has") << "daccount=31" << "daccount=15";
        // Negative counts are kept, unlike most other values below zero, so a lower limit of 0
        // would break saves made at that point.
        QTest::newRow("victories after the boss came out") << "daccount=-3" << "daccount=-3";
    }
    void unwrittenValuesReadAsTheDefault()
    {
        QFETCH(QString, stored);
        QFETCH(QString, readAs);
        Values slot { { "savemode", "1" } };
        // Splitting at blanks means a row's values cannot contain one. The value is everything
        // after the first "=", possibly nothing, and insert replaces the savemode set above when
        // the row brings its own.
        for (const QString& kv : stored.split(QLatin1Char(' ')))
            slot.insert(kv.section(QLatin1Char('='), 0, 0), kv.section(QLatin1Char('='), 1));
        const Values back = readBack(0, slot);
        // Only the keys named in readAs are compared, so a row that stores gv3 but leaves it out
        // of readAs says nothing about it.
        for (const QString& kv : readAs.split(QLatin1Char(' ')))
            QCOMPARE(kv.section(QLatin1Char('='), 0, 0) + "=" + back.value(kv.section(QLatin1Char('='), 0, 0)), kv);
    }
};

// Supplies main(). The moc include has to follow because a class with Q_OBJECT is declared in this
// .cpp and its generated code needs to see the class.
QTEST_MAIN(SaveRecordTest)
#include "test_saverecord.moc"
