// The game state: one record of every game variable, shared by all windows for the whole run.
#pragma once

#include "state/int16.h"

#include <QString>

#include <array>

namespace tvr {

void reportOutOfRange(int index, int lo, int hi);

// An array with the game's own index bounds (some count from 0, some from 1). An index outside them is a
// programming error; it is reported and reads as 0 / writes nowhere rather than touching other fields.
template <int Lo, int Hi>
class Arr {
public:
    static constexpr int lo = Lo;
    static constexpr int hi = Hi;

    i16& operator[](int i)
    {
        if (i < Lo || i > Hi)
            return outOfRange(i);
        return m_v[std::size_t(i - Lo)];
    }
    i16 operator[](int i) const
    {
        if (i < Lo || i > Hi) {
            reportOutOfRange(i, Lo, Hi);
            return 0;
        }
        return m_v[std::size_t(i - Lo)];
    }
    void fill(i16 v) { m_v.fill(v); }

private:
    i16& outOfRange(int i)
    {
        reportOutOfRange(i, Lo, Hi);
        m_sink = 0;
        return m_sink;
    }
    std::array<i16, std::size_t(Hi - Lo + 1)> m_v {};
    i16 m_sink = 0;
};

struct GameState {
    // Scene control
    i16 ibentcount = 0;
    i16 ibentwait = 0;
    i16 ibentno = 0;

    // Field view
    i16 mapscroll = 0;
    i16 mapleft = 0;
    i16 maptop = 0;

    // Stage
    i16 stageno = 0;
    Arr<1, 900> mapchip;
    Arr<1, 5> mintown;

    // Orders and menus
    i16 selectmode = 0;
    i16 endwait = 0;
    i16 movechara = 0;
    i16 nowchara = 0;
    Arr<1, 6> charahere;
    i16 backwait = 0;
    Arr<1, 5> menulock;
    i16 shopmode = 0;
    QString datamode;
    i16 titleload = 0;
    Arr<0, 4> savemode;

    // Gods 1..6 and the party
    Arr<1, 6> ghp, gmhp, gstr, gdef, gint, gspeed, gcarry, ghei, gmhei, ghstr, ghdef, gitem;
    Arr<1, 6> endx, endy, gwait, gdir;
    i16 ggold = 0;
    i16 gcount = 0;

    // Demons: units 0..9, troops 0..10 (10 = the boss's own troop), then the boss
    Arr<0, 9> dendx, dendy, dwait, ddir, dx, dy;
    Arr<0, 10> dheispeed, dhei, dhstr, dhdef;
    i16 dhp = 0, dmhp = 0, dstr = 0, ddef = 0, dint = 0;
    i16 daccount = 0;

    // Neighbour flags (one set per side) and pause marks
    i16 upok = 0, downok = 0, leftok = 0, rightok = 0;
    i16 dupok = 0, ddownok = 0, dleftok = 0, drightok = 0;
    Arr<1, 20> timerflag;

    // Battle scratch
    i16 battlechara = 0;
    QString battlename;
    i16 battlemons = 0;
    i16 battlechip = 0;
    i16 ddamage = 0, gdamage = 0, gdefpower = 0, ddefpower = 0;
    i16 dheilost = 0;
    i16 townmons = 0;
};

// The one record of the run.
GameState& state();

// Back to the program-start values (tests only: the game never resets the record as a whole).
void resetStateForTest();

// Table of the gods' starting values, written by a new game and again by the stage 2 and 3 introductions.
struct GodStats {
    i16 hp, str, def, intel, speed, carry, hei, hstr, hdef;
};
extern const std::array<GodStats, 7> godstats; // index 1..6
void writeGodstats(GameState& g);

// Fixed base intervals (ms) of the six gods' movement timers.
constexpr std::array<i16, 7> gbasewait { 0, 500, 450, 500, 450, 500, 400 };

// God names: lower-case picture names and the display names of messages.
extern const std::array<const char*, 7> godKey;   // "elore", "dish", ...
extern const std::array<QString, 7> godName;      // "エロール", ... (in katakana)

} // namespace tvr
