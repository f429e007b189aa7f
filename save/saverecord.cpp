#include "save/saverecord.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace tvr {

const QString kSaveApp = QStringLiteral("tvr");

QString slotSection(int slot)
{
    return QStringLiteral("user%1").arg(slot);
}

double correctxy2Coord(double v)
{
    const long long r = roundEven(v);
    const long long rem = r % 32; // keeps the dividend's sign: a point left of 0 snaps toward zero
    return double(roundEven(v - double(rem)));
}

void correctxy2(GameState& g, double srcx, double srcy, int index)
{
    g.dx[index] = toI16(correctxy2Coord(srcx));
    g.dy[index] = toI16(correctxy2Coord(srcy));
}

namespace {

// How a value is kept as text.
enum class Form {
    Integer,  // signed 16-bit decimal
    Position, // single-precision pixels, whole numbers without a point
    Shown,    // "True" / "False"
    CellPos   // written as an integer (dx, dy), read as a position and snapped to the unit's cell corner
};

using Getter = std::function<double(const GameState&, const FieldUnits&)>;
using Setter = std::function<void(GameState&, FieldUnits&, double)>;
using Check = std::function<bool(double)>;

struct Entry {
    QString key;
    Form form;
    double def;
    Getter get;
    Setter set;
    Check valid; // empty: any value of the form
    // A soldier count: below 0 it reads as 0. Games saved before troops stopped at 0 in battle hold such
    // counts, and a troop that went below nothing had no soldiers left, not its starting troop.
    bool soldiers = false;
};

// Two coordinates of one place read together: when either is unreadable or the two make no place the game
// uses, both read as their defaults, so a unit never ends up half at its default.
using PlaceCheck = std::function<bool(double, double)>;
struct PairRule {
    std::size_t x, y;
    PlaceCheck place;
};

// A value the game keeps at or below a maximum (hit points, a troop within its leadership): above it, the
// value reads as its default, and that too no higher than the maximum.
struct CapRule {
    std::size_t value, maximum;
    double factor;
};

struct Record {
    std::vector<Entry> keys;
    std::vector<PairRule> pairs;
    std::vector<CapRule> caps;
};

constexpr double kParkedPos = 992;

bool inRange(double v, double lo, double hi)
{
    return v >= lo && v <= hi;
}

// A cell corner on the map, or -32 for "none": what a destination can hold. A destination off that grid
// is never reached exactly, so the unit would walk on past it.
bool destinationValue(double v)
{
    return v == -32 || (inRange(v, 0, 928) && std::fmod(v, 32) == 0);
}

// The view scrolls in cell steps from 10 down to -630; any other offset breaks the scroll bounds.
bool viewOffset(double v)
{
    return inRange(v, -630, 10) && std::fmod(10 - v, 32) == 0;
}

bool atLeast0(double v)
{
    return v >= 0;
}

bool atLeast1(double v)
{
    return v >= 1;
}

bool onMap(double x, double y)
{
    return inRange(x, 0, 928) && inRange(y, 0, 928);
}

// A god stands on the map, or at (-32, -32) once beaten in battle.
bool godPlace(double x, double y)
{
    return onMap(x, y) || (x == -32 && y == -32);
}

// A demon unit or a boss stands on the map, or parked at (992, 992).
bool demonPlace(double x, double y)
{
    return onMap(x, y) || (x == kParkedPos && y == kParkedPos);
}

// A destination is a cell corner on both axes, or "none" on both.
bool destinationPair(double x, double y)
{
    return (x == -32) == (y == -32);
}

bool anyPlace(double, double)
{
    return true;
}

// God defaults of a missing key: the new-game values, but for gspeed and god 6's troop (see the record).
struct GodDefaults {
    int hp, str, def, intel, speed, carry, hei;
};
constexpr std::array<GodDefaults, 7> kGodDefaults { {
    { 0, 0, 0, 0, 0, 0, 0 },
    { 120, 130, 100, 130, 800, 30, 3000 },
    { 100, 130, 80, 150, 300, 30, 3000 },
    { 120, 130, 130, 80, 1000, 50, 5000 },
    { 150, 100, 100, 80, 500, 50, 5000 },
    { 80, 80, 150, 150, 800, 40, 4000 },
    { 150, 130, 80, 100, 300, 20, 2000 },
} };

Record makeEntries(int slot)
{
    Record r;
    std::vector<Entry>& e = r.keys;
    e.reserve(222);
    auto num = [&](const QString& key, double def, auto field, Check valid = {}) {
        e.push_back({ key, Form::Integer, def,
            [field](const GameState& g, const FieldUnits&) { return double(field(const_cast<GameState&>(g))); },
            [field](GameState& g, FieldUnits&, double v) { field(g) = i16(v); }, std::move(valid) });
        return e.size() - 1;
    };
    // The two keys just added are one place.
    auto lastTwoArePlace = [&](PlaceCheck place) { r.pairs.push_back({ e.size() - 2, e.size() - 1, place }); };
    // Left, top and visibility of one image: keys <stem>x<index>, <stem>y<index>, <stem>v<index>.
    auto unit = [&](const QString& stem, const QString& index, double defPos, auto unitOf, Form posForm,
                    PlaceCheck place) {
        e.push_back({ stem + QLatin1Char('x') + index, posForm, defPos,
            [unitOf](const GameState&, const FieldUnits& u) { return unitOf(u).x; },
            [unitOf](GameState&, FieldUnits& u, double v) { unitOf(u).x = v; }, {} });
        e.push_back({ stem + QLatin1Char('y') + index, posForm, defPos,
            [unitOf](const GameState&, const FieldUnits& u) { return unitOf(u).y; },
            [unitOf](GameState&, FieldUnits& u, double v) { unitOf(u).y = v; }, {} });
        lastTwoArePlace(place);
        e.push_back({ stem + QLatin1Char('v') + index, Form::Shown, 0,
            [unitOf](const GameState&, const FieldUnits& u) { return unitOf(u).shown ? 1.0 : 0.0; },
            [unitOf](GameState&, FieldUnits& u, double v) { unitOf(u).shown = v != 0; }, {} });
    };
    auto n = [](int i) { return QString::number(i); };

    num(QStringLiteral("savemode"), 0, [slot](GameState& g) -> i16& { return g.savemode[slot]; },
        [](double v) { return inRange(v, 0, 1); });
    num(QStringLiteral("stageno"), 1, [](GameState& g) -> i16& { return g.stageno; },
        [](double v) { return inRange(v, 1, 3); });

    for (int k = 1; k <= 6; ++k) {
        const GodDefaults& d = kGodDefaults[std::size_t(k)];
        unit(QStringLiteral("g"), n(k), 0, [k](auto& u) -> auto& { return u.god[std::size_t(k)]; }, Form::Position,
             godPlace);
        // Hit points fall below 1 when the god is beaten, and stay so until the next stage or a load.
        const std::size_t hp = num(QStringLiteral("ghp") + n(k), d.hp, [k](GameState& g) -> i16& { return g.ghp[k]; });
        const std::size_t mhp = num(QStringLiteral("gmhp") + n(k), d.hp,
                                    [k](GameState& g) -> i16& { return g.gmhp[k]; }, atLeast1);
        num(QStringLiteral("gstr") + n(k), d.str, [k](GameState& g) -> i16& { return g.gstr[k]; }, atLeast0);
        num(QStringLiteral("gdef") + n(k), d.def, [k](GameState& g) -> i16& { return g.gdef[k]; }, atLeast0);
        num(QStringLiteral("gint") + n(k), d.intel, [k](GameState& g) -> i16& { return g.gint[k]; }, atLeast0);
        num(QStringLiteral("gspeed") + n(k), d.speed, [k](GameState& g) -> i16& { return g.gspeed[k]; }, atLeast0);
        // Leadership counts hundreds of soldiers; the troop's capacity has to stay a 16-bit number.
        const std::size_t carry = num(QStringLiteral("gcarry") + n(k), d.carry,
            [k](GameState& g) -> i16& { return g.gcarry[k]; }, [](double v) { return inRange(v, 1, 327); });
        num(QStringLiteral("gitem") + n(k), 0, [k](GameState& g) -> i16& { return g.gitem[k]; },
            [](double v) { return inRange(v, 0, 4); });
        const std::size_t hei = num(QStringLiteral("ghei") + n(k), d.hei,
                                    [k](GameState& g) -> i16& { return g.ghei[k]; }, atLeast0);
        e[hei].soldiers = true;
        // Reserves are bought and moved into the troop in whole hundreds.
        const std::size_t reserve = num(QStringLiteral("gmhei") + n(k), 0,
            [k](GameState& g) -> i16& { return g.gmhei[k]; },
            [](double v) { return v >= 0 && std::fmod(v, 100) == 0; });
        e[reserve].soldiers = true;
        num(QStringLiteral("ghstr") + n(k), 10, [k](GameState& g) -> i16& { return g.ghstr[k]; }, atLeast0);
        num(QStringLiteral("ghdef") + n(k), 10, [k](GameState& g) -> i16& { return g.ghdef[k]; }, atLeast0);
        r.caps.push_back({ hp, mhp, 1 });
        r.caps.push_back({ hei, carry, 100 });
    }

    num(QStringLiteral("ggold"), 0, [](GameState& g) -> i16& { return g.ggold; }, atLeast0);
    num(QStringLiteral("gcount"), 6, [](GameState& g) -> i16& { return g.gcount; },
        [](double v) { return inRange(v, 0, 6); });
    // Victories still needed: 30 at most at a stage's start, and below 1 once the boss is out.
    num(QStringLiteral("daccount"), 15, [](GameState& g) -> i16& { return g.daccount; },
        [](double v) { return v <= 30; });
    const std::size_t dhp = num(QStringLiteral("dhp"), 100, [](GameState& g) -> i16& { return g.dhp; });
    const std::size_t dmhp = num(QStringLiteral("dmhp"), 100, [](GameState& g) -> i16& { return g.dmhp; }, atLeast1);
    r.caps.push_back({ dhp, dmhp, 1 });
    num(QStringLiteral("dstr"), 100, [](GameState& g) -> i16& { return g.dstr; }, atLeast0);
    num(QStringLiteral("ddef"), 100, [](GameState& g) -> i16& { return g.ddef; }, atLeast0);
    num(QStringLiteral("dint"), 100, [](GameState& g) -> i16& { return g.dint; }, atLeast0);

    // A unit's timer interval is dheispeed plus its terrain delay; it has to stay a positive interval.
    for (int i = 0; i <= 10; ++i)
        num(QStringLiteral("dheispeed") + n(i), 500, [i](GameState& g) -> i16& { return g.dheispeed[i]; },
            atLeast1);
    for (int i = 0; i <= 10; ++i)
        e[num(QStringLiteral("dhei") + n(i), 2500, [i](GameState& g) -> i16& { return g.dhei[i]; }, atLeast0)]
            .soldiers = true;
    for (int i = 0; i <= 10; ++i)
        num(QStringLiteral("dhstr") + n(i), 14, [i](GameState& g) -> i16& { return g.dhstr[i]; }, atLeast0);
    for (int i = 0; i <= 10; ++i)
        num(QStringLiteral("dhdef") + n(i), 14, [i](GameState& g) -> i16& { return g.dhdef[i]; }, atLeast0);

    for (int i = 0; i <= 9; ++i) {
        // Written from dx / dy (snapped just before), read into the unit's image.
        e.push_back({ QStringLiteral("dx") + n(i), Form::CellPos, 992,
            [i](const GameState& g, const FieldUnits&) { return double(g.dx[i]); },
            [i](GameState&, FieldUnits& u, double v) { u.mons[std::size_t(i)].x = v; }, {} });
        e.push_back({ QStringLiteral("dy") + n(i), Form::CellPos, 992,
            [i](const GameState& g, const FieldUnits&) { return double(g.dy[i]); },
            [i](GameState&, FieldUnits& u, double v) { u.mons[std::size_t(i)].y = v; }, {} });
        lastTwoArePlace(demonPlace);
        e.push_back({ QStringLiteral("dv") + n(i), Form::Shown, 0,
            [i](const GameState&, const FieldUnits& u) { return u.mons[std::size_t(i)].shown ? 1.0 : 0.0; },
            [i](GameState&, FieldUnits& u, double v) { u.mons[std::size_t(i)].shown = v != 0; }, {} });
        num(QStringLiteral("dendx") + n(i), -32, [i](GameState& g) -> i16& { return g.dendx[i]; }, destinationValue);
        num(QStringLiteral("dendy") + n(i), -32, [i](GameState& g) -> i16& { return g.dendy[i]; }, destinationValue);
        lastTwoArePlace(destinationPair);
    }

    for (int k = 1; k <= 6; ++k) {
        num(QStringLiteral("endx") + n(k), -32, [k](GameState& g) -> i16& { return g.endx[k]; }, destinationValue);
        num(QStringLiteral("endy") + n(k), -32, [k](GameState& g) -> i16& { return g.endy[k]; }, destinationValue);
        lastTwoArePlace(destinationPair);
    }

    e.push_back({ QStringLiteral("mapx"), Form::Position, 10,
        [](const GameState&, const FieldUnits& u) { return u.mapx; },
        [](GameState&, FieldUnits& u, double v) { u.mapx = v; }, viewOffset });
    e.push_back({ QStringLiteral("mapy"), Form::Position, 10,
        [](const GameState&, const FieldUnits& u) { return u.mapy; },
        [](GameState&, FieldUnits& u, double v) { u.mapy = v; }, viewOffset });
    lastTwoArePlace(anyPlace);

    unit(QStringLiteral("bal"), QString(), 992, [](auto& u) -> auto& { return u.bal; }, Form::Position, demonPlace);
    unit(QStringLiteral("bel"), QString(), 992, [](auto& u) -> auto& { return u.bel; }, Form::Position, demonPlace);
    unit(QStringLiteral("sat"), QString(), 992, [](auto& u) -> auto& { return u.sat; }, Form::Position, demonPlace);

    // A town's count takes each unit standing on it and each unit heading for it, so one unit standing on
    // its own target counts twice: at most 20.
    for (int t = 1; t <= 5; ++t)
        num(QStringLiteral("mintown") + n(t), 0, [t](GameState& g) -> i16& { return g.mintown[t]; },
            [](double v) { return inRange(v, 0, 20); });

    Q_ASSERT(e.size() == 222);
    return r;
}

// The record of each slot, made once.
const Record& entries(int slot)
{
    static QHash<int, Record> made;
    auto it = made.find(slot);
    if (it == made.end())
        it = made.insert(slot, makeEntries(slot));
    return *it;
}

QString positionText(double v)
{
    const float f = float(v);
    if (f == 0.0f)
        return QStringLiteral("0"); // never "-0"
    return QString::number(double(f), 'g', 7);
}

QString textOf(const Entry& en, double v)
{
    switch (en.form) {
    case Form::Integer:
    case Form::CellPos:
        return QString::number(qint16(v));
    case Form::Position:
        return positionText(v);
    case Form::Shown:
        return v != 0 ? QStringLiteral("True") : QStringLiteral("False");
    }
    return QString();
}

std::optional<double> parseInteger(const QString& s)
{
    const QString t = s.trimmed();
    const auto v = wholeNumber(std::u16string_view(reinterpret_cast<const char16_t*>(t.utf16()), std::size_t(t.size())));
    if (!v || *v < kI16Min || *v > kI16Max)
        return std::nullopt;
    return double(*v);
}

// Positions are single-precision numbers; anything beyond the 16-bit range is not a place of the field.
std::optional<double> parsePosition(const QString& s)
{
    const QString t = s.trimmed();
    // Only a number's own characters: the text must be all of the number, with nothing after it.
    for (const QChar c : t) {
        if (!c.isDigit() && !QStringLiteral("+-.eE").contains(c))
            return std::nullopt;
    }
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v) || std::fabs(v) > double(kI16Max))
        return std::nullopt;
    return double(float(v));
}

std::optional<double> parseShown(const QString& s)
{
    const QString t = s.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return 1.0;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return 0.0;
    return std::nullopt;
}

std::optional<double> parse(const Entry& en, const QString& s)
{
    switch (en.form) {
    case Form::Integer:
        return parseInteger(s);
    case Form::Position:
        return parsePosition(s);
    case Form::CellPos: {
        // Stored already snapped; snapping again only matters for a slot not written by the game.
        const auto v = parsePosition(s);
        if (!v)
            return std::nullopt;
        return correctxy2Coord(*v);
    }
    case Form::Shown:
        return parseShown(s);
    }
    return std::nullopt;
}

// The stored value of one key, or nothing when it is missing from the slot's text, unreadable or outside
// what its field holds.
std::optional<double> readStored(const Entry& en, const SlotLookup& lookup)
{
    const QString defText = textOf(en, en.def);
    const auto v = parse(en, lookup(en.key, defText));
    if (v && en.soldiers && *v < 0)
        return 0.0;
    if (!v || (en.valid && !en.valid(*v)))
        return std::nullopt;
    return v;
}

// Every key of the record as it is read: its stored value or its default, places and maxima settled.
std::vector<double> readAll(const Record& r, const SlotLookup& lookup)
{
    std::vector<std::optional<double>> stored;
    std::vector<double> v;
    for (const Entry& en : r.keys) {
        stored.push_back(readStored(en, lookup));
        v.push_back(stored.back().value_or(en.def));
    }
    for (const PairRule& p : r.pairs) {
        if (!stored[p.x] || !stored[p.y] || !p.place(v[p.x], v[p.y])) {
            v[p.x] = r.keys[p.x].def;
            v[p.y] = r.keys[p.y].def;
        }
    }
    for (const CapRule& c : r.caps) {
        const double most = v[c.maximum] * c.factor;
        if (v[c.value] > most)
            v[c.value] = std::min(r.keys[c.value].def, most);
    }
    return v;
}

} // namespace

QStringList saveKeyNames()
{
    QStringList names;
    for (const Entry& en : entries(0).keys)
        names << en.key;
    return names;
}

SaveRecord buildSaveRecord(int slot, GameState& g, const FieldUnits& u)
{
    const std::vector<Entry>& all = entries(slot).keys;
    SaveRecord rec;
    rec.reserve(int(all.size()));
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (i == 144) {
            for (int m = 0; m <= 9; ++m)
                correctxy2(g, u.mons[std::size_t(m)].x, u.mons[std::size_t(m)].y, m);
        }
        rec.append({ all[i].key, textOf(all[i], all[i].get(g, u)) });
    }
    return rec;
}

void applySaveRecord(int slot, const SlotLookup& lookup, GameState& g, FieldUnits& u)
{
    const Record& r = entries(slot);
    const std::vector<double> v = readAll(r, lookup);
    for (std::size_t i = 0; i < r.keys.size(); ++i)
        r.keys[i].set(g, u, v[i]);
}

i16 slotSavemode(const SlotLookup& lookup)
{
    const Record& r = entries(0);
    return i16(readStored(r.keys.front(), lookup).value_or(r.keys.front().def));
}

} // namespace tvr
