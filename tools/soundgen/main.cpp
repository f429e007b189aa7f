// tvr_soundgen OUTDIR: writes the game's 25 sound cues as OUTDIR/<name>.wav.
//
// The cues are composed here rather than kept as recordings so the build can
// remake them byte for byte. Each cue draws its noise from a generator seeded
// by its own name.

#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace tvr::soundgen {
namespace {

// Note numbers (middle C = 60) for the melodic cues.
constexpr double A2 = 45, D3 = 50, E3 = 52, F3 = 53, A3 = 57;
// A semitone is 1 and an octave is 12, so cues reach notes outside this table by arithmetic: D3 -
// 12 is 38 and E6 + 12 is 100.
constexpr double C4 = 60, D4 = 62, E4 = 64, Fs4 = 66, G4 = 67, Gs4 = 68, A4 = 69, B4 = 71;
constexpr double C5 = 72, D5 = 74, E5 = 76, Fs5 = 78, G5 = 79, A5 = 81, B5 = 83;
constexpr double C6 = 84, D6 = 86, E6 = 88, G6 = 91, A6 = 93, C7 = 96;

// Gain that ramps linearly from 0 to 1 over the first `fade` seconds and back to 0 over the last,
// so a sound cut off at `len` does not click. With len 0.05 and fade 0.004 it gives 0.25 at t =
// 0.001, 1 in the middle and 0.25 again at t = 0.049. The clamp keeps times outside 0..len at 0.
// If len is under twice fade, the gain never reaches 1.
double edge(double t, double len, double fade)
{
    return std::clamp(std::min(t, len - t) / fade, 0.0, 1.0);
}

// ---- Menus and the field ------------------------------------------------

// A dry wooden tick.
Samples click(Rng& rng)
{
    Track tr(0.06);
    Osc osc;
    tr.play(0.0, 0.05, [&](double t) {
        // The pitch starts at 2000 Hz and drops towards 1100 Hz, reaching about 1431 Hz after 6
        // ms.
        const double f = 1100.0 + 900.0 * std::exp(-t / 0.006);
        // Step the oscillator once per sample and reuse the phase, so the second sine stays
        // exactly an octave above the first.
        const double ph = osc.step(f);
        return perc(t, 0.0008, 0.011) * (std::sin(ph) + 0.25 * std::sin(2.0 * ph));
    });
    noise(tr, rng, 0.0, 0.02, Pass::Band, [](double) { return 3600.0; }, 1.8,
          [](double t) { return perc(t, 0.0004, 0.003); }, 1.6);
    return tr.samples();
}

// Two rising square blips.
Samples ok(Rng&)
{
    Track tr(0.13);
    const std::vector<double> amps = oddAmps(11, 1.3);
    struct Blip {
        double start, len, note, tau;
    };
    // The second blip starts 5 ms before the first ends, and each fades over 4 ms, so the pair
    // joins without a gap. The second ends at 0.13 s, exactly the track length.
    for (const Blip b : {Blip{0.0, 0.05, E6, 0.03}, Blip{0.045, 0.085, A6, 0.04}}) {
        Osc osc;
        const double f = midiHz(b.note);
        tr.play(b.start, b.len, [&](double t) {
            return perc(t, 0.002, b.tau) * edge(t, b.len, 0.004) * harmonics(osc.step(f), f, amps);
        });
    }
    return tr.samples();
}

// Two falling soft blips that droop at the end.
Samples cancel(Rng&)
{
    Track tr(0.11);
    const std::vector<double> amps = oddAmps(9, 2.0);
    struct Blip {
        double start, len, note;
    };
    for (const Blip b : {Blip{0.0, 0.045, A5}, Blip{0.04, 0.07, D5}}) {
        Osc osc;
        tr.play(b.start, b.len, [&](double t) {
            // The pitch sags linearly by 5% over the blip, so it ends at 0.95 of its note. The
            // same falling f goes to both the oscillator and the harmonics.
            const double f = midiHz(b.note) * (1.0 - 0.05 * t / b.len);
            return perc(t, 0.002, 0.035) * edge(t, b.len, 0.004) * harmonics(osc.step(f), f, amps);
        });
    }
    return tr.samples();
}

// Coins rattle, then two bright dings.
Samples cash(Rng& rng)
{
    Track tr(0.4);
    for (double at : {0.0, 0.018, 0.031}) {
        noise(tr, rng, at, 0.02, Pass::Band, [](double) { return 6200.0; }, 3.0,
              [](double t) { return perc(t, 0.0005, 0.004); }, 0.9);
    }
    // Both dings are given lengths that end at 0.4 s, the end of the track; the second, at note
    // 100, sits four semitones above the first.
    bell(tr, 0.04, 0.36, midiHz(C7), 0.6, 0.13);
    bell(tr, 0.115, 0.285, midiHz(E6 + 12), 0.55, 0.14);
    Samples s = tr.samples();
    reverb(s, 0.25);
    return s;
}

// A couple of gulps, then a sparkling rising arpeggio of recovery.
Samples item(Rng& rng)
{
    Track tr(0.7);
    for (double at : {0.0, 0.085}) {
        Osc osc;
        tr.play(at, 0.07, [&](double t) {
            // Each gulp sweeps up from 230 Hz to 506 Hz (230 * 2.2) in 70 ms. The second starts 15
            // ms after the first has ended.
            const double f = 230.0 * std::pow(2.2, t / 0.07);
            const double ph = osc.step(f);
            return 1.3 * hann(t, 0.07) * (std::sin(ph) + 0.35 * std::sin(2.0 * ph) + 0.15 * std::sin(3.0 * ph));
        });
    }
    const double notes[] = {C6, E6, G6, C7};
    for (int k = 0; k < 4; ++k) {
        // The notes start at 0.19, 0.255, 0.32 and 0.385 s, and each gets the rest of the 0.7 s
        // track as its length, so they ring on over one another.
        const double at = 0.19 + 0.065 * k;
        bell(tr, at, 0.7 - at, midiHz(notes[k]), 0.4, 0.22);
    }
    noise(tr, rng, 0.19, 0.45, Pass::Band, [](double t) { return 5000.0 + 3000.0 * t; }, 4.0,
          [](double t) { return 0.25 * hann(t, 0.45); }, 0.6);
    // Reverb runs on the finished mix, so the gulps, bells and shimmer share one room. Anything
    // added to the track after this copy would not be heard.
    Samples s = tr.samples();
    reverb(s, 0.3);
    return s;
}

// Retreat: a falling whoop and hurried steps fading into the distance.
Samples back(Rng& rng)
{
    Track tr(0.55);
    const std::vector<double> amps = sawAmps(10, 1.6);
    Osc osc;
    tr.play(0.0, 0.32, [&](double t) {
        // The whoop falls from 740 Hz to about 203 Hz by the end of its 0.32 s.
        const double f = 180.0 + 560.0 * std::exp(-t / 0.1);
        return 0.45 * Adsr{0.015, 0.05, 0.8, 0.12}.at(t, 0.32) * harmonics(osc.step(f), f, amps);
    });
    // The gaps between steps shrink from 80 ms to 50 ms, which makes them sound hurried. The loop
    // bound of 7 and the divisor 6 below both depend on this array's size.
    const double steps[] = {0.04, 0.12, 0.19, 0.255, 0.315, 0.37, 0.42};
    for (int k = 0; k < 7; ++k) {
        // Runs from 0 at the first step to 1 at the last. It lowers the filter from 1400 to 500 Hz
        // and the level from 1.3 to 0.325, so later steps sound duller and quieter, as if further
        // off.
        const double far = k / 6.0;
        noise(tr, rng, steps[k], 0.06, Pass::Low, [&](double) { return 1400.0 - 900.0 * far; }, 1.2,
              [](double t) { return perc(t, 0.001, 0.012); }, 1.3 * (1.0 - 0.75 * far));
    }
    Samples s = tr.samples();
    reverb(s, 0.15);
    return s;
}

// Contact with the enemy: a double drum hit under a diminished brass stab.
Samples battle(Rng& rng)
{
    Track tr(1.0);
    drum(tr, rng, 0.0, midiHz(D3 - 12), 0.7, 0.12);
    drum(tr, rng, 0.12, midiHz(D3 - 12), 1.0, 0.2);
    // Notes 50, 53, 56 and 62: stacked minor thirds with the root doubled an octave up. The stab
    // starts with the second, louder drum hit at 0.12 s.
    for (double n : {D3, F3, Gs4 - 12.0, D4})
        brass(tr, 0.12, 0.6, n, 0.22, 0.3);
    cymbal(tr, rng, 0.12, 0.85, 0.14, 0.2);
    Samples s = tr.samples();
    reverb(s, 0.3);
    return s;
}

// Metallic partials of a blade striking a blade.
void clang(Track& tr, Rng& rng, double start, double freq, double amp, double tau)
{
    // The ratios are deliberately not whole numbers: whole multiples would fuse into one pitched
    // tone, while these sound like struck metal.
    static constexpr double ratio[] = {1.0, 2.41, 3.87, 5.32};
    static constexpr double level[] = {1.0, 0.6, 0.45, 0.25};
    for (int k = 0; k < 4; ++k) {
        Osc osc;
        const double f = freq * ratio[k];
        // Drops partials at or above the synthesiser's limit, so a high `freq` gives a thinner
        // clang.
        if (f >= kMaxPartial)
            continue;
        // The play time scales with tau so that slow decays get more room. Higher partials are
        // given shorter decays: tau, tau/1.5, tau/2 and tau/2.5.
        tr.play(start, tau * 5.0, [&](double t) {
            return amp * level[k] * perc(t, 0.0008, tau / (1.0 + 0.5 * k)) * std::sin(osc.step(f));
        });
    }
    // A very short high-passed burst marks the moment of impact; its level follows `amp`, so soft
    // clangs stay soft throughout.
    noise(tr, rng, start, 0.02, Pass::High, [](double) { return 3000.0; }, 0.8,
          [](double t) { return perc(t, 0.0005, 0.004); }, amp * 1.5);
    // the scrape of edge along edge
    noise(tr, rng, start + 0.003, 0.07, Pass::Band, [](double t) { return 3800.0 - 12000.0 * t; }, 3.0,
          [](double t) { return hann(t, 0.07); }, amp * 0.5);
}

// Troops clash: a scuffle of blades and shields.
Samples heiat(Rng& rng)
{
    Track tr(0.6);
    const double at[] = {0.0, 0.06, 0.14, 0.22, 0.31};
    for (int k = 0; k < 5; ++k) {
        clang(tr, rng, at[k], rng.range(1000.0, 1700.0), k == 0 ? 0.55 : rng.range(0.25, 0.45),
              rng.range(0.03, 0.07));
        // Hits 0, 2 and 4 (at 0, 0.14 and 0.31 s) also get a low thump for the shields.
        if (k % 2 == 0)
            boom(tr, rng, at[k], 0.15, 110.0, 55.0, 0.5, 0.05);
    }
    noise(tr, rng, 0.0, 0.55, Pass::Low, [](double) { return 900.0; }, 0.7,
          [](double t) { return perc(t, 0.03, 0.15); }, 0.5);
    Samples s = tr.samples();
    reverb(s, 0.2);
    return s;
}

// ---- The gods' attacks ----------------------------------------------------

// Light: a blade swish that rings out into a high shining chord with sparkles.
Samples elat(Rng& rng)
{
    Track tr(0.6);
    // The swish opens from 700 to 5000 Hz in its first half and closes to 2000 Hz in its second.
    // The two branches meet at 5000 Hz, so the sweep has no jump.
    noise(tr, rng, 0.0, 0.22, Pass::Band,
          [](double t) { return t < 0.11 ? 700.0 + 4300.0 * t / 0.11 : 5000.0 - 3000.0 * (t - 0.11) / 0.11; }, 1.6,
          [](double t) { return hann(t, 0.22); }, 1.0);
    // 2637 and 2649 Hz are a deliberate near-unison: they beat about 12 times a second and add to
    // the shine.
    for (double f : {2637.0, 3520.0, 4186.0, 2649.0}) {
        Osc osc;
        tr.play(0.09, 0.5, [&](double t) {
            // Adding f as a phase offset keeps the four tones from pulsing in step. The factor
            // swings between 0.65 and 1.35.
            const double shimmer = 1.0 + 0.35 * std::sin(kTwoPi * 11.0 * t + f);
            return 0.2 * perc(t, 0.004, 0.16) * shimmer * std::sin(osc.step(f));
        });
    }
    for (int k = 0; k < 12; ++k) {
        const double at = rng.range(0.1, 0.42);
        const double f = rng.range(3000.0, 7500.0);
        Osc osc;
        tr.play(at, 0.03, [&](double t) { return 0.08 * hann(t, 0.03) * std::sin(osc.step(f)); });
    }
    Samples s = tr.samples();
    echo(s, 0.09, 0.3, 0.3);
    reverb(s, 0.2);
    return s;
}

// A tongue of flame: dark noise that opens up bright within 40 ms and closes as it burns down.
void flare(Track& tr, Rng& rng, double start, double len, double amp, double tau)
{
    // Both branches of the filter curve give 4000 Hz at 0.04 s, so the flame closes smoothly from
    // its brightest point. By 0.16 s it is down to about 1790 Hz. Changing one branch means
    // matching the other at the join.
    noise(tr, rng, start, len, Pass::Low,
          [](double t) { return t < 0.04 ? 300.0 + 3700.0 * t / 0.04 : 500.0 + 3500.0 * std::exp(-(t - 0.04) / 0.12); },
          0.9, [&](double t) { return perc(t, 0.01, tau) * edge(t, len, 0.03); }, amp);
}

// Fire: a blast that flares open, crackles and burns down.
Samples diat(Rng& rng)
{
    Track tr(0.6);
    // Three layers start together: the boom gives the weight, the flare the roar and the crackle
    // the burning. The longest runs 0.58 s, inside the 0.6 s track.
    boom(tr, rng, 0.0, 0.5, 90.0, 40.0, 0.6, 0.15);
    flare(tr, rng, 0.0, 0.58, 1.0, 0.2);
    crackle(tr, rng, 0.0, 0.55, 120.0, 2500.0, 1.1, [](double t) { return std::exp(-t / 0.25); });
    Samples s = tr.samples();
    reverb(s, 0.2);
    return s;
}

// Earth: a heavy thud, gravel, and the ground rumbling after.
Samples gaat(Rng& rng)
{
    Track tr(0.7);
    boom(tr, rng, 0.0, 0.6, 130.0, 45.0, 1.0, 0.2);
    boom(tr, rng, 0.21, 0.4, 100.0, 40.0, 0.55, 0.15);
    // The rumble's level wavers nine times a second between 0.4 and 1.0 of its envelope, so the
    // ground seems to shake instead of humming steadily.
    noise(tr, rng, 0.0, 0.68, Pass::Low, [](double) { return 170.0; }, 0.8,
          [](double t) { return perc(t, 0.02, 0.3) * (0.7 + 0.3 * std::sin(kTwoPi * 9.0 * t)) * edge(t, 0.68, 0.03); },
          1.4);
    crackle(tr, rng, 0.02, 0.38, 90.0, 1700.0, 0.9, [](double t) { return std::exp(-t / 0.15); });
    Samples s = tr.samples();
    reverb(s, 0.15);
    return s;
}

// One lightning crack: a falling electric zap, the split of air, and the roll.
void thunderbolt(Track& tr, Rng& rng, double start, double amp, double rollLen)
{
    // Layers are placed relative to `start`, with the roll last: it ends at start + 0.02 +
    // rollLen. Callers choose rollLen so that this fits their track, as in igat, where 0.02 + 0.66
    // is 0.68 of 0.7 s.
    const std::vector<double> amps = sawAmps(20, 1.0);
    Osc osc;
    tr.play(start, 0.08, [&](double t) {
        // The zap falls from 2550 Hz to about 194 Hz in its 80 ms.
        const double f = 150.0 + 2400.0 * std::exp(-t / 0.02);
        return amp * 0.35 * perc(t, 0.001, 0.03) * harmonics(osc.step(f), f, amps);
    });
    // Three overlapping bursts make the crack ragged. Only the first passes the `at < 0.02` test
    // and plays at 1.2 times amp; the others play at 0.7.
    for (double at : {0.012, 0.04, 0.065}) {
        noise(tr, rng, start + at, 0.12, Pass::High, [](double) { return 1400.0; }, 0.7,
              [](double t) { return perc(t, 0.0008, 0.025); }, amp * (at < 0.02 ? 1.2 : 0.7));
    }
    // The flutter keeps state between samples, so it lives outside the lambda and is captured by
    // reference. Each bolt has its own.
    Flutter roll(25.0, 0.4, 1.5, 0.012);
    noise(tr, rng, start + 0.02, rollLen, Pass::Low, [&](double t) { return 260.0 - 120.0 * t / rollLen; }, 0.9,
          [&](double t) { return perc(t, 0.03, rollLen * 0.35) * roll.next(rng) * edge(t, rollLen, 0.03); },
          amp * 2.0);
}

// Thunder.
Samples igat(Rng& rng)
{
    Track tr(0.7);
    thunderbolt(tr, rng, 0.0, 1.0, 0.66);
    Samples s = tr.samples();
    reverb(s, 0.25);
    return s;
}

// Water: a surge thrown forward, a splash, then bubbles.
Samples naat(Rng& rng)
{
    Track tr(0.65);
    // The surge grows linearly and stops at full level at 0.14 s. The splash starts at 0.12 s, so
    // its onset covers that abrupt end.
    noise(tr, rng, 0.0, 0.14, Pass::Band, [](double t) { return 300.0 + 1400.0 * t / 0.14; }, 0.9,
          [](double t) { return t / 0.14; }, 0.8);
    noise(tr, rng, 0.12, 0.45, Pass::Band, [](double t) { return 1600.0 - 800.0 * t / 0.45; }, 0.8,
          [](double t) { return perc(t, 0.004, 0.09) * edge(t, 0.45, 0.02); }, 1.5);
    noise(tr, rng, 0.12, 0.4, Pass::High, [](double) { return 4200.0; }, 0.7,
          [](double t) { return perc(t, 0.004, 0.13) * edge(t, 0.4, 0.02); }, 0.5);
    for (int k = 0; k < 10; ++k) {
        const double at = rng.range(0.16, 0.58);
        bubble(tr, at, rng.range(0.025, 0.05), rng.range(380.0, 950.0), rng.range(0.12, 0.25));
    }
    Samples s = tr.samples();
    reverb(s, 0.2);
    return s;
}

// Wind: a cutting gust with a whistle riding on it.
Samples galat(Rng& rng)
{
    Track tr(0.6);
    // The band centre climbs from 400 to 3000 Hz in 0.18 s, then falls to 800 Hz at 0.55 s. The
    // min holds it there for the last 30 ms of the gust.
    auto centre = [](double t) {
        return t < 0.18 ? 400.0 + 2600.0 * t / 0.18 : 3000.0 - 2200.0 * std::min(1.0, (t - 0.18) / 0.37);
    };
    // Peaks at 0.12 s and reaches zero at 0.56 s. The gust lasts 0.58 s, so without the max the
    // gain would go negative and the sound would swell again, inverted.
    auto swell = [](double t) {
        return t < 0.12 ? t / 0.12 : std::max(0.0, 1.0 - (t - 0.12) / 0.44);
    };
    noise(tr, rng, 0.0, 0.58, Pass::Band, centre, 3.0, swell, 1.4);
    Osc osc;
    tr.play(0.0, 0.58, [&](double t) {
        // The whistle follows the gust an octave below its band centre, with a 1% vibrato at 7 Hz,
        // so the two move as one sound.
        const double f = centre(t) * 0.5 * (1.0 + 0.01 * std::sin(kTwoPi * 7.0 * t));
        return 0.12 * swell(t) * std::sin(osc.step(f));
    });
    noise(tr, rng, 0.19, 0.07, Pass::Band, [](double t) { return 2500.0 + 5000.0 * t / 0.07; }, 2.0,
          [](double t) { return hann(t, 0.07); }, 0.8);
    Samples s = tr.samples();
    reverb(s, 0.18);
    return s;
}

// ---- Special moves --------------------------------------------------------

// Holy light: a shining chord swells with sparkles and bursts into a flash.
Samples elsp(Rng& rng)
{
    Track tr(1.8);
    const std::vector<double> amps{1.0, 0.35, 0.2, 0.08};
    for (double n : {C5, E5, G5, B5, D6}) {
        // Each note is played twice, 0.4% flat and 0.4% sharp. At C5 (about 523 Hz) the pair beats
        // roughly four times a second, which keeps the held chord alive. Ten voices sound at once,
        // hence the low 0.06 level below.
        for (double detune : {-0.004, 0.004}) {
            Osc osc;
            const double f = midiHz(n) * (1.0 + detune);
            tr.play(0.0, 1.7, [&](double t) {
                // The swell reaches exactly 1 at 0.85 s, where the decay also starts from 1. The
                // flash, boom and closing bells are timed to that peak, so moving it means moving
                // them too.
                const double e = t < 0.85 ? std::pow(t / 0.85, 1.5) : std::exp(-(t - 0.85) / 0.3);
                // The chord bends upwards as it swells, by 2.55% at 0.85 s, then holds that pitch.
                const double rise = 1.0 + 0.03 * std::min(t, 0.85);
                return 0.06 * e * edge(t, 1.7, 0.05) * harmonics(osc.step(f * rise), f * rise, amps);
            });
        }
    }
    for (int k = 0; k < 28; ++k) {
        // The square root crowds the sparkles towards the burst: a draw of 0.25 lands at 0.445 s
        // instead of about 0.23 s.
        const double at = 0.85 * std::sqrt(rng.uni()) + 0.02;
        bell(tr, at, 0.25, rng.range(2200.0, 5200.0), 0.06, 0.08);
    }
    noise(tr, rng, 0.85, 0.6, Pass::High, [](double) { return 2000.0; }, 0.7,
          [](double t) { return perc(t, 0.002, 0.09); }, 1.0);
    boom(tr, rng, 0.85, 0.9, 110.0, 50.0, 0.9, 0.3);
    for (double n : {C6, G6, C7})
        bell(tr, 0.86, 0.9, midiHz(n), 0.15, 0.35);
    Samples s = tr.samples();
    reverb(s, 0.35);
    return s;
}

// Inferno: roaring flames that build through three blasts.
Samples disp(Rng& rng)
{
    Track tr(1.7);
    // Lives outside the lambda because it carries over from one sample to the next.
    double drift = 0.0;
    noise(tr, rng, 0.0, 1.65, Pass::Low,
          [&](double t) {
              // Moves 0.2% of the way towards a fresh random target on each call, so the noise is
              // smoothed into a slow wander of the filter. A larger factor would make the flames
              // jitter.
              drift += (rng.bip() * 0.5 - drift) * 0.002;
              return 700.0 + 450.0 * std::sin(kTwoPi * 3.0 * t) + 900.0 * drift + 500.0 * std::min(1.0, t);
          },
          0.9, [](double t) { return std::min(1.0, t / 0.3) * edge(t, 1.65, 0.25); }, 0.45);
    crackle(tr, rng, 0.0, 1.6, 110.0, 2800.0, 0.6, [](double t) { return std::min(1.0, t / 0.2) * edge(t, 1.6, 0.3); });
    const double blasts[] = {0.2, 0.55, 0.9};
    // Each blast is bigger and longer than the last: boom levels are 0.8, 1.1 and 1.4, flare
    // levels 0.8, 1.05 and 1.3. The third ends at 1.65 s, just inside the track.
    for (int k = 0; k < 3; ++k) {
        boom(tr, rng, blasts[k], 0.75, 100.0, 35.0, 0.8 + 0.3 * k, 0.22 + 0.06 * k);
        flare(tr, rng, blasts[k], 0.75, 0.8 + 0.25 * k, 0.14 + 0.04 * k);
    }
    Samples s = tr.samples();
    reverb(s, 0.28);
    return s;
}

// Earthquake: the ground heaves, stones fall and a deep groan runs under it.
Samples gasp(Rng& rng)
{
    Track tr(1.8);
    Flutter heave(9.0, 0.5, 1.0, 0.04);
    // A 95 Hz low-pass lets very little of the noise through, which is why the level here is as
    // high as 3.2.
    noise(tr, rng, 0.0, 1.78, Pass::Low, [](double) { return 95.0; }, 1.0,
          [&](double t) { return heave.next(rng) * std::min(1.0, t / 0.2) * edge(t, 1.78, 0.35); },
          3.2);
    Osc sub;
    const std::vector<double> groan = sawAmps(8, 1.8);
    tr.play(0.1, 1.6, [&](double t) {
        // The groan sinks from 62 to 44 Hz over its 1.6 s.
        const double f = 62.0 - 18.0 * t / 1.6;
        return 0.25 * std::min(1.0, t / 0.3) * edge(t, 1.6, 0.3) * harmonics(sub.step(f), f, groan);
    });
    for (double at : {0.08, 0.42, 0.78, 1.05})
        boom(tr, rng, at, 0.55, 110.0, 40.0, 0.75, 0.18);
    // Each stone draws its pitch and decay once, before the lambdas capture them. Drawing inside a
    // lambda would change the value during the sound and use up far more random numbers, altering
    // the stones that follow.
    for (int k = 0; k < 24; ++k) {
        const double at = rng.range(0.3, 1.6);
        const double fc = rng.range(700.0, 2600.0);
        const double tau = rng.range(0.008, 0.03);
        noise(tr, rng, at, 0.12, Pass::Band, [&](double) { return fc; }, 2.0,
              [&](double t) { return perc(t, 0.0008, tau); }, rng.range(0.15, 0.4));
    }
    Samples s = tr.samples();
    reverb(s, 0.2);
    return s;
}

// Lightning storm: an electric charge climbs, then three strikes and a long roll.
Samples igsp(Rng& rng)
{
    Track tr(1.8);
    const std::vector<double> amps = sawAmps(24, 1.0);
    Osc osc;
    // The filter has memory, so it must outlive each call of the lambda; only its settings change
    // from sample to sample.
    Svf tone;
    tr.play(0.0, 0.52, [&](double t) {
        // An exponential climb from 90 to 600 Hz, which the ear hears as steady: halfway through
        // it is at about 232 Hz. The filter stays at four times this, opening from 360 to 2400 Hz.
        const double f = 90.0 * std::pow(600.0 / 90.0, t / 0.52);
        tone.set(f * 4.0, 2.0);
        const double buzz = 0.75 + 0.25 * std::sin(kTwoPi * 26.0 * t);
        return 0.3 * std::pow(t / 0.52, 1.3) * buzz * tone.tick(harmonics(osc.step(f), f, amps)).low;
    });
    // The roll lengths shrink as the strikes come later, so the rolls end at 1.80, 1.78 and 1.79 s
    // and die away together at the end of the track. The first strike lands 20 ms before the
    // charge stops, hiding its cut-off.
    thunderbolt(tr, rng, 0.5, 1.0, 1.28);
    thunderbolt(tr, rng, 0.76, 0.7, 1.0);
    thunderbolt(tr, rng, 0.97, 0.85, 0.8);
    Samples s = tr.samples();
    reverb(s, 0.3);
    return s;
}

// Tidal wave: the sea draws up, crashes down and foams away.
Samples nasp(Rng& rng)
{
    Track tr(1.8);
    // The band rises from 200 to 1800 Hz while the level grows as the square of time, so most of
    // the swell comes late. It stops at full level at 0.85 s, after the crash has begun at 0.82 s
    // and covers the cut.
    noise(tr, rng, 0.0, 0.85, Pass::Band, [](double t) { return 200.0 * std::pow(9.0, t / 0.85); }, 0.7,
          [](double t) { return std::pow(t / 0.85, 2.0); }, 1.4);
    noise(tr, rng, 0.0, 0.85, Pass::Low, [](double) { return 250.0; }, 0.7,
          [](double t) { return t / 0.85; }, 1.2);
    noise(tr, rng, 0.82, 0.95, Pass::Low, [](double) { return 5500.0; }, 0.6,
          [](double t) { return perc(t, 0.006, 0.25) * edge(t, 0.95, 0.03); }, 1.3);
    boom(tr, rng, 0.82, 0.8, 90.0, 40.0, 0.8, 0.25);
    Flutter foam(40.0, 0.35, 1.0, 0.006);
    noise(tr, rng, 0.86, 0.92, Pass::High, [](double) { return 3000.0; }, 0.7,
          [&](double t) { return foam.next(rng) * perc(t, 0.02, 0.35) * edge(t, 0.92, 0.05); },
          0.6);
    for (int k = 0; k < 20; ++k) {
        const double at = rng.range(0.9, 1.7);
        bubble(tr, at, rng.range(0.025, 0.055), rng.range(350.0, 1000.0), rng.range(0.06, 0.16));
    }
    Samples s = tr.samples();
    reverb(s, 0.3);
    return s;
}

// Tornado: two gusts circle ever faster round a rising whistle, slicing as they go.
Samples galsp(Rng& rng)
{
    Track tr(1.7);
    // This is a phase, the integral of the rate 1.5 + 3.2t Hz; multiplying the rate by t instead
    // would speed up twice as fast. At 1.65 s the rate is about 6.8 Hz. Both gusts and the
    // whistle's wobble use it, so they stay locked together.
    auto lfoPhase = [](double t) { return kTwoPi * (1.5 * t + 1.6 * t * t); };  // 1.5 Hz rising to ~7 Hz
    auto body = [](double t) { return std::min(1.0, t / 0.4) * edge(t, 1.65, 0.3); };
    // The gusts run half a turn apart: when one is at 1700 Hz and full level, the other is at 300
    // Hz and 0.3 of it. That exchange gives the sense of circling.
    for (double side : {0.0, kPi}) {
        noise(tr, rng, 0.0, 1.65, Pass::Band,
              [&](double t) { return 1000.0 + 700.0 * std::sin(lfoPhase(t) + side); }, 4.0,
              [&](double t) { return body(t) * (0.65 + 0.35 * std::sin(lfoPhase(t) + side)); }, 1.5);
    }
    noise(tr, rng, 0.0, 1.65, Pass::Low, [](double) { return 300.0; }, 0.7, body, 0.8);
    Osc osc;
    tr.play(0.0, 1.65, [&](double t) {
        const double f = 600.0 * std::pow(3.0, t / 1.65) * (1.0 + 0.02 * std::sin(lfoPhase(t)));
        return 0.09 * body(t) * std::sin(osc.step(f));
    });
    // The slices come 0.25, 0.23 and 0.20 s apart, quickening with the spin. Each sweeps from 1000
    // to 5000 Hz.
    for (double at : {0.5, 0.75, 0.98, 1.18}) {
        noise(tr, rng, at, 0.09, Pass::Band, [](double t) { return 1000.0 * std::pow(5.0, t / 0.09); }, 2.0,
              [](double t) { return hann(t, 0.09); }, 1.1);
    }
    Samples s = tr.samples();
    reverb(s, 0.22);
    return s;
}

// ---- Music ---------------------------------------------------------------

struct Note {
    // Start and length are in seconds from the beginning of the track, and `note` is a note
    // number, not a frequency.
    double start, len, note;
};

// Battle won: a bright pickup to a held chord.
Samples win(Rng& rng)
{
    Track tr(2.2);
    // Each note stops 10 to 20 ms before the next, so repeated brass attacks stay distinct. Only
    // the last is longer than 0.5 s, so only it takes the 0.45 ending in the loop below.
    const Note melody[] = {{0.0, 0.11, G4}, {0.12, 0.11, C5}, {0.24, 0.11, E5}, {0.36, 0.42, G5},
                           {0.8, 0.11, E5}, {0.92, 0.11, G5}, {1.04, 1.0, C6}};
    for (const Note& n : melody)
        brass(tr, n.start, n.len, n.note, 0.45, n.len > 0.5 ? 0.45 : 0.05);
    for (double n : {C4, E4})
        brass(tr, 0.36, 0.42, n, 0.2, 0.1);
    for (double n : {C4, E4, G4, C5})
        brass(tr, 1.04, 1.0, n, 0.2, 0.45);
    drum(tr, rng, 0.36, midiHz(C4 - 24), 0.6, 0.2);
    drum(tr, rng, 1.04, midiHz(C4 - 24), 0.8, 0.3);
    bell(tr, 1.04, 1.1, midiHz(C7), 0.12, 0.4);
    cymbal(tr, rng, 1.04, 1.0, 0.12, 0.4);
    Samples s = tr.samples();
    reverb(s, 0.25);
    return s;
}

// Castle taken back: a longer march with a snare roll into the last chord.
Samples winb(Rng& rng)
{
    Track tr(3.0);
    const Note melody[] = {{0.0, 0.15, D5},   {0.18, 0.08, D5}, {0.28, 0.12, D5}, {0.42, 0.4, A5},
                           {0.85, 0.12, G5},  {0.98, 0.12, Fs5}, {1.11, 0.12, G5}, {1.24, 0.4, B5},
                           {1.67, 0.14, A5},  {1.82, 1.05, D6}};
    for (const Note& n : melody)
        brass(tr, n.start, n.len, n.note, 0.42, n.len > 0.5 ? 0.5 : 0.05);
    // Three chords under the melody's long notes, at 0.42, 1.24 and 1.82 s. The drums and the
    // final cymbal use the same times, so a change of tempo has to touch all of these lists.
    const Note chords[] = {{0.42, 0.4, D4},  {0.42, 0.4, Fs4}, {0.42, 0.4, A4}, {1.24, 0.4, G4},
                           {1.24, 0.4, B4},  {1.24, 0.4, D5},  {1.82, 1.05, D4}, {1.82, 1.05, Fs4},
                           {1.82, 1.05, A4}, {1.82, 1.05, D5}};
    for (const Note& n : chords)
        brass(tr, n.start, n.len, n.note, 0.16, n.len > 0.5 ? 0.5 : 0.1);
    drum(tr, rng, 0.42, midiHz(D3 - 12), 0.6, 0.2);
    drum(tr, rng, 1.24, midiHz(D3 - 17), 0.6, 0.2);
    drum(tr, rng, 1.82, midiHz(D3 - 12), 0.9, 0.35);
    // Strokes 30 ms apart, growing from 0.08 to about 0.18 in level, that lead straight into the
    // chord at 1.82 s.
    for (double at = 1.45; at < 1.81; at += 0.03)
        snare(tr, rng, at, 0.08 + 0.3 * (at - 1.45));
    cymbal(tr, rng, 1.82, 1.15, 0.2, 0.5);
    bell(tr, 1.82, 1.15, midiHz(D6 + 12), 0.12, 0.45);
    Samples s = tr.samples();
    reverb(s, 0.28);
    return s;
}

// Battle lost: strings sink down the minor scale onto a low chord.
Samples lost(Rng&)
{
    Track tr(2.2);
    // Unlike the brass fanfares, these notes overlap: they start 0.3 s apart but last 0.36 s, so
    // the line sinks without a break. The last one runs 60 ms into the closing chord.
    const Note melody[] = {{0.0, 0.36, E5}, {0.3, 0.36, D5}, {0.6, 0.36, C5}, {0.9, 0.46, B4}};
    for (const Note& n : melody)
        strings(tr, n.start, n.len, n.note, 0.38, 0.05, 0.1);
    strings(tr, 0.0, 1.3, A2 + 12, 0.22, 0.15, 0.15);
    strings(tr, 0.0, 1.3, E3 + 12, 0.14, 0.15, 0.15);
    for (double n : {A2 + 12, C4, E4, A4})
        strings(tr, 1.3, 0.85, n, 0.25, 0.06, 0.55);
    Samples s = tr.samples();
    reverb(s, 0.35);
    return s;
}

// Game over: a bell tolls over a slow, low organ lament.
Samples lost2(Rng&)
{
    Track tr(3.0);
    gong(tr, 0.0, 1.8, midiHz(A2), 0.35, 1.2);
    // Each note overlaps the next by 20 ms, and the last runs 30 ms past the start of the chord at
    // 1.82 s, so the organ never falls silent between them.
    const Note melody[] = {{0.0, 0.47, C5}, {0.45, 0.47, B4}, {0.9, 0.47, A4}, {1.35, 0.5, Gs4}};
    for (const Note& n : melody)
        organ(tr, n.start, n.len, n.note, 0.3, 0.04, 0.08);
    organ(tr, 0.0, 1.85, A2, 0.2, 0.2, 0.1);
    for (double n : {A2, E3, A3, C4})
        organ(tr, 1.82, 1.15, n, 0.2, 0.08, 0.8);
    gong(tr, 1.82, 1.18, midiHz(A2), 0.4, 0.9);
    Samples s = tr.samples();
    reverb(s, 0.4, 0.82);
    return s;
}

// Stage title: a gong stroke and a swelling open fifth in the brass.
Samples stage(Rng& rng)
{
    Track tr(2.0);
    gong(tr, 0.0, 1.95, midiHz(D3), 0.45, 1.0);
    drum(tr, rng, 0.0, midiHz(D3 - 12), 0.6, 0.3);
    noise(tr, rng, 0.0, 0.5, Pass::Band, [](double) { return 3000.0; }, 1.0,
          [](double t) { return perc(t, 0.003, 0.12); }, 0.25);
    for (double n : {D3, A3, D4, A4}) {
        const double f = midiHz(n);
        Osc osc;
        tr.play(0.12, 1.8, [&](double t) {
            // Swells to 1 at 0.6 s, holds until 1.25 s and fades to 0 at 1.8 s, where the voice
            // ends. It also sets the brightness below.
            const double e = t < 0.6 ? std::pow(t / 0.6, 1.4) : t < 1.25 ? 1.0 : std::max(0.0, 1.0 - (t - 1.25) / 0.55);
            double s = 0.0;
            const double ph = osc.step(f * (1.0 + 0.004 * std::sin(kTwoPi * 5.0 * t)));
            // Builds the brass tone by hand so that it brightens as it gets louder. For k = 2 the
            // weight is about 0.18 when e is 0 and 0.42 when e is 1. Because k is whole, a phase
            // wrapped by full turns gives the same sine.
            for (int k = 1; k <= 14; ++k) {
                // Partials only get higher from here, so the loop can stop at the first one over
                // the limit. The test uses f without the 0.4% vibrato.
                if (k * f >= kMaxPartial)
                    break;
                s += std::exp(-(k - 1) / (1.0 + 5.0 * e)) / k * std::sin(k * ph);
            }
            return 0.18 * e * s;
        });
    }
    Samples s = tr.samples();
    reverb(s, 0.35);
    return s;
}

// One row per output file. The name serves as both the file name and the noise seed, so renaming a
// cue also changes the sound of any noise in it.
struct Cue {
    const char* name;
    Samples (*make)(Rng&);
    double drive;   // soft saturation before normalising; 0 for the music
    // A trim of -5 dB is about 0.56 of the amplitude.
    double trimDb;  // below the common peak: the menu blips are dense square waves
};

// Row order does not affect the sounds, since main gives every cue a fresh generator. Names must
// be unique, or a later cue would write to the same path as an earlier one.
constexpr Cue kCues[] = {
    {"back", back, 0.0, 0.0},      {"battle", battle, 1.2, 0.0}, {"cancel", cancel, 0.0, -5.0},
    {"cash", cash, 0.0, 0.0},      {"click", click, 0.0, 0.0},   {"diat", diat, 2.0, 0.0},
    {"disp", disp, 1.5, 0.0},      {"elat", elat, 1.2, 0.0},     {"elsp", elsp, 1.8, 0.0},
    {"gaat", gaat, 2.0, 0.0},      {"galat", galat, 1.0, 0.0},   {"galsp", galsp, 1.2, 0.0},
    {"gasp", gasp, 2.0, 0.0},      {"heiat", heiat, 1.5, 0.0},   {"igat", igat, 2.2, 0.0},
    {"igsp", igsp, 2.2, 0.0},      {"item", item, 0.0, 0.0},     {"lost", lost, 0.0, 0.0},
    {"lost2", lost2, 0.0, 0.0},    {"naat", naat, 1.5, 0.0},     {"nasp", nasp, 1.8, 0.0},
    {"ok", ok, 0.0, -5.0},         {"stage", stage, 0.0, 0.0},   {"win", win, 0.0, 0.0},
    {"winb", winb, 0.0, 0.0},
};

}  // namespace
}  // namespace tvr::soundgen

// Returns 2 for wrong usage, 1 for a failure and 0 once every cue is written. It stops at the
// first failure, so files written before it stay in the folder.
int main(int argc, char** argv)
{
    using namespace tvr::soundgen;
    if (argc != 2) {
        // argv[0] may be null when argc is 0, so a fixed name stands in.
        std::fprintf(stderr, "usage: %s OUTDIR\n", argc > 0 ? argv[0] : "tvr_soundgen");
        return 2;
    }
    const std::filesystem::path dir(argv[1]);
    std::error_code ec;
    // The error_code overload reports failure through ec instead of throwing. A folder that
    // already exists is not an error, so the tool can be rerun into the same place.
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "tvr_soundgen: cannot create %s: %s\n", dir.string().c_str(), ec.message().c_str());
        return 1;
    }
    for (const Cue& cue : kCues) {
        // Seeding inside the loop keeps the cues independent: adding a random draw to one cue
        // shifts the later draws in that cue but leaves the other files unchanged.
        Rng rng(seedFor(cue.name));
        const std::vector<std::int16_t> pcm = finish(cue.make(rng), cue.drive, cue.trimDb);
        // Also true for an empty result, since all_of over nothing is true. The check runs before
        // the write, so a silent cue stops the run without producing its file.
        const bool silent = std::all_of(pcm.begin(), pcm.end(), [](std::int16_t v) { return v == 0; });
        const std::string path = (dir / (std::string(cue.name) + ".wav")).string();
        if (silent) {
            std::fprintf(stderr, "tvr_soundgen: %s came out silent\n", path.c_str());
            return 1;
        }
        if (!writeWav(path, pcm)) {
            std::fprintf(stderr, "tvr_soundgen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
