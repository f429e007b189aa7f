#include "save/saverecord.h"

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
    const long long rem = r % 32; // C++ keeps the dividend's sign, as the game's Mod did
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
};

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

std::vector<Entry> entries(int slot)
{
    std::vector<Entry> e;
    e.reserve(222);
    auto num = [&](const QString& key, double def, auto field, Check valid = {}) {
        e.push_back({ key, Form::Integer, def,
            [field](const GameState& g, const FieldUnits&) { return double(field(const_cast<GameState&>(g))); },
            [field](GameState& g, FieldUnits&, double v) { field(g) = i16(v); }, std::move(valid) });
    };
    // Left, top and visibility of one image: keys <stem>x<index>, <stem>y<index>, <stem>v<index>.
    auto unit = [&](const QString& stem, const QString& index, double defPos, auto unitOf, Form posForm) {
        e.push_back({ stem + QLatin1Char('x') + index, posForm, defPos,
            [unitOf](const GameState&, const FieldUnits& u) { return unitOf(u).x; },
            [unitOf](GameState&, FieldUnits& u, double v) { unitOf(u).x = v; }, {} });
        e.push_back({ stem + QLatin1Char('y') + index, posForm, defPos,
            [unitOf](const GameState&, const FieldUnits& u) { return unitOf(u).y; },
            [unitOf](GameState&, FieldUnits& u, double v) { unitOf(u).y = v; }, {} });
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
        unit(QStringLiteral("g"), n(k), 0, [k](auto& u) -> auto& { return u.god[std::size_t(k)]; }, Form::Position);
        num(QStringLiteral("ghp") + n(k), d.hp, [k](GameState& g) -> i16& { return g.ghp[k]; });
        num(QStringLiteral("gmhp") + n(k), d.hp, [k](GameState& g) -> i16& { return g.gmhp[k]; });
        num(QStringLiteral("gstr") + n(k), d.str, [k](GameState& g) -> i16& { return g.gstr[k]; });
        num(QStringLiteral("gdef") + n(k), d.def, [k](GameState& g) -> i16& { return g.gdef[k]; });
        num(QStringLiteral("gint") + n(k), d.intel, [k](GameState& g) -> i16& { return g.gint[k]; });
        num(QStringLiteral("gspeed") + n(k), d.speed, [k](GameState& g) -> i16& { return g.gspeed[k]; });
        num(QStringLiteral("gcarry") + n(k), d.carry, [k](GameState& g) -> i16& { return g.gcarry[k]; });
        num(QStringLiteral("gitem") + n(k), 0, [k](GameState& g) -> i16& { return g.gitem[k]; },
            [](double v) { return inRange(v, 0, 4); });
        num(QStringLiteral("ghei") + n(k), d.hei, [k](GameState& g) -> i16& { return g.ghei[k]; });
        num(QStringLiteral("gmhei") + n(k), 0, [k](GameState& g) -> i16& { return g.gmhei[k]; });
        num(QStringLiteral("ghstr") + n(k), 10, [k](GameState& g) -> i16& { return g.ghstr[k]; });
        num(QStringLiteral("ghdef") + n(k), 10, [k](GameState& g) -> i16& { return g.ghdef[k]; });
    }

    num(QStringLiteral("ggold"), 0, [](GameState& g) -> i16& { return g.ggold; });
    num(QStringLiteral("gcount"), 6, [](GameState& g) -> i16& { return g.gcount; },
        [](double v) { return inRange(v, 0, 6); });
    num(QStringLiteral("daccount"), 15, [](GameState& g) -> i16& { return g.daccount; });
    num(QStringLiteral("dhp"), 100, [](GameState& g) -> i16& { return g.dhp; });
    num(QStringLiteral("dmhp"), 100, [](GameState& g) -> i16& { return g.dmhp; });
    num(QStringLiteral("dstr"), 100, [](GameState& g) -> i16& { return g.dstr; });
    num(QStringLiteral("ddef"), 100, [](GameState& g) -> i16& { return g.ddef; });
    num(QStringLiteral("dint"), 100, [](GameState& g) -> i16& { return g.dint; });

    // A unit's timer interval is dheispeed plus its terrain delay; it has to stay a positive interval.
    for (int i = 0; i <= 10; ++i)
        num(QStringLiteral("dheispeed") + n(i), 500, [i](GameState& g) -> i16& { return g.dheispeed[i]; },
            [](double v) { return v >= 1; });
    for (int i = 0; i <= 10; ++i)
        num(QStringLiteral("dhei") + n(i), 2500, [i](GameState& g) -> i16& { return g.dhei[i]; });
    for (int i = 0; i <= 10; ++i)
        num(QStringLiteral("dhstr") + n(i), 14, [i](GameState& g) -> i16& { return g.dhstr[i]; });
    for (int i = 0; i <= 10; ++i)
        num(QStringLiteral("dhdef") + n(i), 14, [i](GameState& g) -> i16& { return g.dhdef[i]; });

    for (int i = 0; i <= 9; ++i) {
        // Written from dx / dy (snapped just before), read into the unit's image.
        e.push_back({ QStringLiteral("dx") + n(i), Form::CellPos, 992,
            [i](const GameState& g, const FieldUnits&) { return double(g.dx[i]); },
            [i](GameState&, FieldUnits& u, double v) { u.mons[std::size_t(i)].x = v; }, {} });
        e.push_back({ QStringLiteral("dy") + n(i), Form::CellPos, 992,
            [i](const GameState& g, const FieldUnits&) { return double(g.dy[i]); },
            [i](GameState&, FieldUnits& u, double v) { u.mons[std::size_t(i)].y = v; }, {} });
        e.push_back({ QStringLiteral("dv") + n(i), Form::Shown, 0,
            [i](const GameState&, const FieldUnits& u) { return u.mons[std::size_t(i)].shown ? 1.0 : 0.0; },
            [i](GameState&, FieldUnits& u, double v) { u.mons[std::size_t(i)].shown = v != 0; }, {} });
        num(QStringLiteral("dendx") + n(i), -32, [i](GameState& g) -> i16& { return g.dendx[i]; }, destinationValue);
        num(QStringLiteral("dendy") + n(i), -32, [i](GameState& g) -> i16& { return g.dendy[i]; }, destinationValue);
    }

    for (int k = 1; k <= 6; ++k) {
        num(QStringLiteral("endx") + n(k), -32, [k](GameState& g) -> i16& { return g.endx[k]; }, destinationValue);
        num(QStringLiteral("endy") + n(k), -32, [k](GameState& g) -> i16& { return g.endy[k]; }, destinationValue);
    }

    e.push_back({ QStringLiteral("mapx"), Form::Position, 10,
        [](const GameState&, const FieldUnits& u) { return u.mapx; },
        [](GameState&, FieldUnits& u, double v) { u.mapx = v; }, viewOffset });
    e.push_back({ QStringLiteral("mapy"), Form::Position, 10,
        [](const GameState&, const FieldUnits& u) { return u.mapy; },
        [](GameState&, FieldUnits& u, double v) { u.mapy = v; }, viewOffset });

    unit(QStringLiteral("bal"), QString(), 992, [](auto& u) -> auto& { return u.bal; }, Form::Position);
    unit(QStringLiteral("bel"), QString(), 992, [](auto& u) -> auto& { return u.bel; }, Form::Position);
    unit(QStringLiteral("sat"), QString(), 992, [](auto& u) -> auto& { return u.sat; }, Form::Position);

    // A town's count takes each unit standing on it and each unit heading for it, so one unit standing on
    // its own target counts twice: at most 20.
    for (int t = 1; t <= 5; ++t)
        num(QStringLiteral("mintown") + n(t), 0, [t](GameState& g) -> i16& { return g.mintown[t]; },
            [](double v) { return inRange(v, 0, 20); });

    Q_ASSERT(e.size() == 222);
    return e;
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
    bool ok = false;
    const int v = s.trimmed().toInt(&ok, 10);
    if (!ok || v < kI16Min || v > kI16Max)
        return std::nullopt;
    return double(v);
}

// Positions are single-precision numbers; anything beyond the 16-bit range is not a place of the field.
std::optional<double> parsePosition(const QString& s)
{
    bool ok = false;
    const double v = s.trimmed().toDouble(&ok);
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

double readValue(const Entry& en, const SlotLookup& lookup)
{
    const QString defText = textOf(en, en.def);
    const auto v = parse(en, lookup(en.key, defText));
    if (!v || (en.valid && !en.valid(*v)))
        return en.def;
    return *v;
}

} // namespace

QStringList saveKeyNames()
{
    QStringList names;
    for (const Entry& en : entries(0))
        names << en.key;
    return names;
}

SaveRecord buildSaveRecord(int slot, GameState& g, const FieldUnits& u)
{
    const std::vector<Entry> all = entries(slot);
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
    for (const Entry& en : entries(slot))
        en.set(g, u, readValue(en, lookup));
}

i16 slotSavemode(const SlotLookup& lookup)
{
    const std::vector<Entry> all = entries(0);
    return i16(readValue(all.front(), lookup));
}

} // namespace tvr
