// Small additive/subtractive synthesiser for the game's sound cues.
//
// Everything here is plain double arithmetic on a mono buffer at the game's
// 22050 Hz rate. Noise comes from our own seeded generator, so a cue is the
// same bytes on every build.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tvr::soundgen {

inline constexpr int kRate = 22050;
inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2.0 * kPi;
// Partials above this are dropped so nothing folds back below Nyquist.
inline constexpr double kMaxPartial = 0.45 * kRate;

using Samples = std::vector<double>;

// xorshift64*: tiny, fast and identical everywhere, unlike std::*_distribution.
class Rng {
public:
    explicit Rng(std::uint64_t seed);
    std::uint64_t next();
    double uni();                       // [0, 1)
    double bip() { return uni() * 2.0 - 1.0; }  // [-1, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * uni(); }

private:
    std::uint64_t s_;
};

std::uint64_t seedFor(const std::string& name);

double midiHz(double note);

// Envelope with linear attack, linear decay to the sustain level and a linear
// release that ends exactly at the note's length.
struct Adsr {
    double a = 0.01, d = 0.1, s = 0.7, r = 0.1;
    double at(double t, double len) const;
};

// Sharp attack then exponential fall.
double perc(double t, double attack, double tau);
// Raised-cosine window over [0, len].
double hann(double t, double len);

class Osc {
public:
    // Returns the phase for this sample and advances by one sample at f Hz.
    double step(double f);

private:
    double phase_ = 0.0;
};

// Sum of harmonics amps[k] * sin((k+1) * phase), skipping any above Nyquist.
double harmonics(double phase, double f, const std::vector<double>& amps);
std::vector<double> sawAmps(int count, double tilt);
std::vector<double> oddAmps(int count, double tilt);

// Zero-delay state-variable filter; stays stable when swept every sample.
class Svf {
public:
    struct Out {
        double low, band, high;
    };
    void set(double fc, double q);
    Out tick(double x);

private:
    double a1_ = 0, a2_ = 0, a3_ = 0, k_ = 1;
    double ic1_ = 0, ic2_ = 0;
};

class Track {
public:
    explicit Track(double seconds);
    double length() const { return static_cast<double>(s_.size()) / kRate; }
    Samples& samples() { return s_; }

    // Adds f(localTime) for each sample of [start, start + len); f is called in order,
    // so it may carry filter or oscillator state. The last 3 ms are faded so a voice
    // cut short on a still-sounding tail does not click.
    template <class F>
    void play(double start, double len, F&& f)
    {
        const long first = toIndex(start);
        const long count = toIndex(len);
        const long size = static_cast<long>(s_.size());
        const long fade = std::min(count / 2, static_cast<long>(kRate * 3 / 1000));
        for (long i = 0; i < count; ++i) {
            const long at = first + i;
            if (at >= size)
                break;
            double v = f(static_cast<double>(i) / kRate);
            if (count - i < fade)
                v *= static_cast<double>(count - i) / static_cast<double>(fade);
            if (at >= 0)
                s_[static_cast<std::size_t>(at)] += v;
        }
    }

private:
    static long toIndex(double seconds);
    Samples s_;
};

// A slow random level between lo and hi: it picks a new target about perSecond
// times a second and glides there, so rumbles swell without clicking.
class Flutter {
public:
    Flutter(double perSecond, double lo, double hi, double glide);
    double next(Rng& rng);

private:
    double chance_, lo_, hi_, coeff_;
    double target_, value_;
};

enum class Pass { Low, Band, High };

// Filtered white noise with a cutoff curve fc(t), fixed Q and envelope env(t).
template <class Fc, class Env>
void noise(Track& tr, Rng& rng, double start, double len, Pass pass, Fc fc, double q, Env env, double amp)
{
    Svf filter;
    tr.play(start, len, [&](double t) {
        filter.set(fc(t), q);
        const Svf::Out o = filter.tick(rng.bip());
        const double v = pass == Pass::Low ? o.low : pass == Pass::Band ? o.band : o.high;
        return amp * env(t) * v;
    });
}

// Instruments shared by the cues.
void brass(Track& tr, double start, double len, double note, double amp, double release = 0.12);
void strings(Track& tr, double start, double len, double note, double amp, double attack, double release);
void organ(Track& tr, double start, double len, double note, double amp, double attack, double release);
void bell(Track& tr, double start, double len, double freq, double amp, double tau);
void gong(Track& tr, double start, double len, double freq, double amp, double tau);
void drum(Track& tr, Rng& rng, double start, double freq, double amp, double tau);
void cymbal(Track& tr, Rng& rng, double start, double len, double amp, double tau);
void snare(Track& tr, Rng& rng, double start, double amp);
void boom(Track& tr, Rng& rng, double start, double len, double from, double to, double amp, double tau);
// Sparse pops such as burning wood or gravel; density(t) scales events per second.
template <class Density>
void crackle(Track& tr, Rng& rng, double start, double len, double perSecond, double fc, double amp,
             Density density)
{
    Svf filter;
    filter.set(fc, 1.2);
    double level = 0.0;
    const double fall = 1.0 - 1.0 / (0.0025 * kRate);
    tr.play(start, len, [&](double t) {
        if (rng.uni() < perSecond * density(t) / kRate)
            level = 0.4 + 0.6 * rng.uni();
        level *= fall;
        return amp * filter.tick(level * rng.bip()).band;
    });
}
// Small rising water bubble.
void bubble(Track& tr, double start, double len, double freq, double amp);

// Room and echo, applied to a whole cue.
void reverb(Samples& s, double wet, double feedback = 0.8, double damp = 0.35);
void echo(Samples& s, double delay, double feedback, double mix);

// DC removal, edge fades, peak normalisation to -3 dBFS plus trimDb, then
// 16-bit PCM. drive > 0 first rounds the peaks off with a soft saturator, so
// bursts and blasts carry as much weight as the sustained cues at the same peak.
std::vector<std::int16_t> finish(const Samples& s, double drive = 0.0, double trimDb = 0.0);

// RIFF/WAVE, PCM 16-bit mono at kRate. Returns false when the file cannot be written.
bool writeWav(const std::string& path, const std::vector<std::int16_t>& pcm);

}  // namespace tvr::soundgen
