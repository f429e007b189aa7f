// The save record read from any slot: lines "key=value" (the first byte picks slot 0..3). Oracles: every
// value the reader puts into the game and onto the field lies within what its field holds in play, and the
// game saved from there and loaded again writes the same record.
#include "fuzz/fuzzsupport.h"
#include "save/saverecord.h"

#include <QHash>

#include <cmath>
#include <cstdint>

using namespace tvr;

namespace {

// Both ends count as inside. A NaN fails both comparisons, so a value that is not a number breaks
// the expectation instead of slipping through.
bool in(double v, double lo, double hi)
{
    return v >= lo && v <= hi;
}

// The last of 30 cells starts at 29 * 32 = 928. So 896 passes, and 900 fails with a remainder of
// 4. The parking values -32 and 992 are multiples of 32 but lie outside the range, so callers test
// for them separately.
bool corner(double v)
{
    return in(v, 0, 928) && std::fmod(v, 32) == 0;
}

// The ranges of the game's own values, written out from its rules, not from the reader.
void checkRanges(int slot, const GameState& g, const FieldUnits& u)
{
    using fuzz::expect;
    expect(in(g.savemode[slot], 0, 1), "savemode 0 or 1");
    expect(in(g.stageno, 1, 3), "stage 1..3");
    for (int k = 1; k <= 6; ++k) {
        const FieldUnits::Unit& p = u.god[std::size_t(k)];
        expect((in(p.x, 0, 928) && in(p.y, 0, 928)) || (p.x == -32 && p.y == -32),
               "a god stands on the map or where beaten gods wait");
        expect(g.gmhp[k] >= 1 && g.ghp[k] <= g.gmhp[k], "hit points at most their maximum, which is 1 or more");
        expect(g.gstr[k] >= 0 && g.gdef[k] >= 0 && g.gint[k] >= 0 && g.gspeed[k] >= 0, "god values 0 or more");
        // The troop check below multiplies this by 100: 327 gives 32700, which fits a signed
        // 16-bit value, while 328 would give 32800 and pass 32767.
        expect(in(g.gcarry[k], 1, 327), "leadership 1..327");
        expect(in(g.gitem[k], 0, 4), "potions 0..4");
        expect(in(g.ghei[k], 0, g.gcarry[k] * 100), "a troop within its leadership");
        expect(g.gmhei[k] >= 0 && g.gmhei[k] % 100 == 0, "reserves in whole hundreds, 0 or more");
        expect(g.ghstr[k] >= 0 && g.ghdef[k] >= 0, "troop values 0 or more");
        expect((corner(g.endx[k]) && corner(g.endy[k])) || (g.endx[k] == -32 && g.endy[k] == -32),
               "a god's destination is a cell corner or none");
    }
    expect(g.ggold >= 0, "gold 0 or more");
    expect(in(g.gcount, 0, 6), "gods in the field 0..6");
    expect(g.daccount <= 30, "victories needed at most a stage's 30");
    expect(g.dmhp >= 1 && g.dhp <= g.dmhp, "boss hit points at most their maximum");
    expect(g.dstr >= 0 && g.ddef >= 0 && g.dint >= 0, "boss values 0 or more");
    for (int i = 0; i <= 10; ++i) {
        expect(g.dheispeed[i] >= 1, "a demon timer interval of 1 ms or more");
        expect(g.dhei[i] >= 0 && g.dhstr[i] >= 0 && g.dhdef[i] >= 0, "demon troops 0 or more");
    }
    for (int i = 0; i <= 9; ++i) {
        const FieldUnits::Unit& m = u.mons[std::size_t(i)];
        expect((corner(m.x) && corner(m.y)) || (m.x == 992 && m.y == 992), "a demon unit on a corner or parked");
        // Catches a pair with a corner on one axis only, such as (64, -32); the next two checks
        // then leave (-32, -32) as the one pair that is not a corner.
        expect(corner(g.dendx[i]) == corner(g.dendy[i]), "a demon destination is a corner on both axes or none");
        expect(corner(g.dendx[i]) || g.dendx[i] == -32, "a demon destination is a corner or none");
        expect(corner(g.dendy[i]) || g.dendy[i] == -32, "a demon destination is a corner or none");
    }
    for (const FieldUnits::Unit& b : { u.bal, u.bel, u.sat })
        expect((in(b.x, 0, 928) && in(b.y, 0, 928)) || (b.x == 992 && b.y == 992), "a boss on the map or parked");
    // The grid starts at 10 and runs down in steps of 32, so -22 passes and -20 does not; the far
    // end is 10 - 20 * 32 = -630.
    for (double v : { u.mapx, u.mapy })
        expect(in(v, -630, 10) && std::fmod(10 - v, 32) == 0, "the view on its scroll grid");
    for (int t = 1; t <= 5; ++t)
        expect(in(g.mintown[t], 0, 20), "a town's count 0..20");
}

// The lookup keeps a reference to the map, not a copy, so the map must outlive it.
SlotLookup lookupIn(const QHash<QString, QString>& values)
{
    return [&values](const QString& key, const QString& def) { return values.value(key, def); };
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int slot = data[0] % 4;
    QHash<QString, QString> stored;
    for (const QByteArray& line : fuzz::bytesOf(data + 1, size - 1).split('\n')) {
        // Only the first '=' splits, so "a=b=c" stores "b=c" under "a". A line without '=' or with
        // an empty key is dropped, and a repeated key keeps its last value.
        const qsizetype eq = line.indexOf('=');
        if (eq > 0)
            stored.insert(QString::fromUtf8(line.left(eq)), QString::fromUtf8(line.mid(eq + 1)));
    }
    GameState g;
    FieldUnits u;
    applySaveRecord(slot, lookupIn(stored), g, u);
    checkRanges(slot, g, u);

    const SaveRecord saved = buildSaveRecord(slot, g, u);
    QHash<QString, QString> slotText;
    for (const auto& p : saved)
        slotText.insert(p.first, p.second);
    // Fresh objects, so that a value lost on the way through the record cannot be hidden by what
    // the first load left behind.
    GameState g2;
    FieldUnits u2;
    applySaveRecord(slot, lookupIn(slotText), g2, u2);
    fuzz::expect(buildSaveRecord(slot, g2, u2) == saved, "a saved game loads back to the same record");
    return 0;
}
