/*
 * Builds mono cues by summing voices and turns the result into a 16-bit WAV file. Each instrument
 * hands play a per-sample function whose captured oscillators and filters carry state from one
 * sample to the next, so samples have to be produced in time order. Noise-based voices also draw
 * from the caller's Rng, so adding, removing or reordering such calls changes the noise of those
 * that follow. Voices go into a Track first, reverb and echo then rework its samples in place, and
 * finish converts them to PCM for writeWav.
 */
#include "synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>

namespace tvr::soundgen {

// Zero is a fixed point of the shifts in next, so a zero seed would yield nothing but zeros; it is
// swapped for a nonzero constant.
Rng::Rng(std::uint64_t seed) : s_(seed != 0 ? seed : 0x9E3779B97F4A7C15ull) {}

std::uint64_t Rng::next()
{
    s_ ^= s_ >> 12;
    s_ ^= s_ << 25;
    s_ ^= s_ >> 27;
    // The multiplication scrambles the returned value only; s_ keeps the unmultiplied state that
    // the next call shifts.
    return s_ * 2685821657736338717ull;
}

double Rng::uni()
{
    // The top 53 bits fit a double exactly and are divided by 2^53, so the largest result is just
    // below 1.0.
    return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
}

// FNV-1a of the cue name: each cue gets its own noise, so reworking one cue
// leaves the bytes of every other cue alone.
std::uint64_t seedFor(const std::string& name)
{
    std::uint64_t h = 0xcbf29ce484222325ull;
    // Reading bytes as unsigned keeps the hash the same where plain char is signed and a byte
    // above 127 would sign-extend.
    for (unsigned char c : name) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

double midiHz(double note)
{
    // Note 69 is 440 Hz and twelve steps double it, so 81 gives 880 Hz; fractional notes work too.
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

// Stateless level at t seconds into a note. With a 0.03, d 0.14 and s 0.72, t = 0.1 lies halfway
// through the decay and gives 1 - 0.28 * 0.5 = 0.86. A zero a or d skips its branch, so neither
// divides by zero.
double Adsr::at(double t, double len) const
{
    if (t < 0.0 || t >= len)
        return 0.0;
    double v;
    if (t < a)
        v = t / a;
    else if (t < a + d)
        v = 1.0 - (1.0 - s) * (t - a) / d;
    else
        v = s;
    // The release scales whatever stage is running, so a note shorter than attack plus decay still
    // falls smoothly to zero at len.
    const double releaseStart = len - r;
    if (r > 0.0 && t > releaseStart)
        v *= (len - t) / r;
    return v;
}

// Peaks at 1 when t equals attack and is down to about 0.37 one tau later. It does not reach zero,
// so voices with long tails multiply in their own closing ramp.
double perc(double t, double attack, double tau)
{
    if (t < 0.0)
        return 0.0;
    if (t < attack)
        return t / attack;
    return std::exp(-(t - attack) / tau);
}

double hann(double t, double len)
{
    if (t < 0.0 || t > len)
        return 0.0;
    return 0.5 - 0.5 * std::cos(kTwoPi * t / len);
}

double Osc::step(double f)
{
    // Handing back the phase before advancing makes a new voice start at sin(0) = 0.
    const double p = phase_;
    phase_ += kTwoPi * f / kRate;
    // Wrapping by whole turns leaves sin(n * phase) unchanged for whole n and stops precision
    // fading on long notes; floor copes with a step of several turns.
    if (phase_ >= kTwoPi)
        phase_ -= kTwoPi * std::floor(phase_ / kTwoPi);
    return p;
}

double harmonics(double phase, double f, const std::vector<double>& amps)
{
    double sum = 0.0;
    for (std::size_t k = 0; k < amps.size(); ++k) {
        const double n = static_cast<double>(k + 1);
        // n * f only grows, so the remaining harmonics are over the limit too. At 1000 Hz the
        // limit of 9922.5 keeps nine harmonics and drops the tenth.
        if (n * f >= kMaxPartial)
            break;
        sum += amps[k] * std::sin(n * phase);
    }
    return sum;
}

// A tilt of 1 gives the 1/n series of a saw; larger values darken it, so 1.55 puts the second
// harmonic at about 0.34.
std::vector<double> sawAmps(int count, double tilt)
{
    std::vector<double> a;
    for (int n = 1; n <= count; ++n)
        a.push_back(1.0 / std::pow(n, tilt));
    return a;
}

// Even harmonics stay in the list as zeros because harmonics takes the harmonic number from the
// position.
std::vector<double> oddAmps(int count, double tilt)
{
    std::vector<double> a;
    for (int n = 1; n <= count; ++n)
        a.push_back(n % 2 == 1 ? 1.0 / std::pow(n, tilt) : 0.0);
    return a;
}

// Changes coefficients but not the stored state, which lets noise move the cutoff on each sample.
// Call it before the first tick, since the initial coefficients give no low or band output.
void Svf::set(double fc, double q)
{
    // tan runs off to infinity at half the sample rate, so the cutoff stops short of it at 10584
    // Hz.
    fc = std::clamp(fc, 10.0, 0.48 * kRate);
    const double g = std::tan(kPi * fc / kRate);
    k_ = 1.0 / std::max(q, 0.05);
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

Svf::Out Svf::tick(double x)
{
    const double v3 = x - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    // ic1_ and ic2_ are the filter's memory for the next sample, so one Svf should serve one
    // continuous signal.
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return {v2, v1, x - k_ * v1 - v2};
}

Flutter::Flutter(double perSecond, double lo, double hi, double glide)
    : chance_(perSecond / kRate), lo_(lo), hi_(hi), coeff_(1.0 / (glide * kRate)), target_(hi), value_(hi)
{
}

// Meant to be called once per sample, as chance_ and coeff_ are per-sample figures. It closes a
// fixed share of the gap, about 63% after glide seconds. A call that picks a new target draws
// twice from rng, otherwise once.
double Flutter::next(Rng& rng)
{
    if (rng.uni() < chance_)
        target_ = rng.range(lo_, hi_);
    value_ += (target_ - value_) * coeff_;
    return value_;
}

// The length is fixed here; play drops whatever runs past the end instead of growing the buffer.
Track::Track(double seconds) : s_(static_cast<std::size_t>(toIndex(seconds)), 0.0) {}

long Track::toIndex(double seconds)
{
    return std::lround(seconds * kRate);
}

// A brass voice in the manner of the FM cards of the day: the tone opens up
// with the envelope, scoops into pitch and gains a late vibrato.
void brass(Track& tr, double start, double len, double note, double amp, double release)
{
    const double f0 = midiHz(note);
    const Adsr env{0.03, 0.14, 0.72, release};
    Osc osc;
    tr.play(start, len, [&](double t) {
        const double e = env.at(t, len);
        // Starts 3% flat, about half a semitone, and closes in on the note with an 18 ms time
        // constant.
        const double scoop = 1.0 - 0.03 * std::exp(-t / 0.018);
        // No vibrato before 0.16 s and full depth from 0.41 s, so short notes stay straight.
        const double vibAmount = std::clamp((t - 0.16) / 0.25, 0.0, 1.0);
        const double f = f0 * scoop * (1.0 + 0.0055 * vibAmount * std::sin(kTwoPi * 5.6 * t));
        const double ph = osc.step(f);
        // Sets how slowly the partials fall off: 7.5 at full envelope, 1 at silence. Partial 8
        // then weighs about 0.05 against 0.0001, which makes loud moments brighter.
        const double bright = 1.0 + 6.5 * e;
        double s = 0.0;
        for (int n = 1; n <= 18; ++n) {
            if (n * f >= kMaxPartial)
                break;
            s += std::exp(-(n - 1) / bright) / n * std::sin(n * ph);
        }
        return amp * e * s;
    });
}

// Three slightly detuned soft saws: an ensemble rather than a single reed.
void strings(Track& tr, double start, double len, double note, double amp, double attack, double release)
{
    const double f0 = midiHz(note);
    const Adsr env{attack, 0.2, 0.85, release};
    const std::vector<double> amps = sawAmps(14, 1.55);
    static constexpr std::array<double, 3> detune{-0.0035, 0.0, 0.0042};
    // Each saw needs its own phase; a shared oscillator would be advanced three times per sample.
    std::array<Osc, 3> osc;
    tr.play(start, len, [&](double t) {
        const double e = env.at(t, len);
        const double vib = 1.0 + 0.004 * std::sin(kTwoPi * 5.1 * t) * std::clamp(t / 0.3, 0.0, 1.0);
        double s = 0.0;
        for (std::size_t v = 0; v < osc.size(); ++v) {
            const double f = f0 * (1.0 + detune[v]) * vib;
            s += harmonics(osc[v].step(f), f, amps);
        }
        return amp * e * s / 3.0;
    });
}

// Steady pitch with a fixed harmonic mix. The tremolo swings the level between 0.88 and 1.12, so
// it can exceed the plain amp scaling.
void organ(Track& tr, double start, double len, double note, double amp, double attack, double release)
{
    const double f0 = midiHz(note);
    const Adsr env{attack, 0.1, 0.9, release};
    static const std::vector<double> amps{1.0, 0.55, 0.32, 0.22, 0.1, 0.12, 0.0, 0.06};
    Osc osc;
    tr.play(start, len, [&](double t) {
        const double trem = 1.0 + 0.12 * std::sin(kTwoPi * 4.3 * t);
        return amp * env.at(t, len) * trem * harmonics(osc.step(f0), f0, amps);
    });
}

// Inharmonic partials of a struck bar; upper ones die first.
void bell(Track& tr, double start, double len, double freq, double amp, double tau)
{
    static constexpr std::array<double, 5> ratio{1.0, 2.0, 2.76, 4.07, 5.43};
    static constexpr std::array<double, 5> level{1.0, 0.45, 0.55, 0.28, 0.18};
    std::array<Osc, 5> osc;
    tr.play(start, len, [&](double t) {
        double s = 0.0;
        for (std::size_t k = 0; k < ratio.size(); ++k) {
            const double f = freq * ratio[k];
            const double ph = osc[k].step(f);
            // Drops just this partial: at freq 2000 the fifth would be 10860 Hz and is left out,
            // while the fourth at 8140 Hz still sounds.
            if (f >= kMaxPartial)
                continue;
            s += level[k] * perc(t, 0.001, tau / (1.0 + 0.7 * static_cast<double>(k))) * std::sin(ph);
        }
        return amp * s * std::min(1.0, (len - t) / 0.02);
    });
}

// Gong: close inharmonic pairs that beat, with the upper partials blooming late.
void gong(Track& tr, double start, double len, double freq, double amp, double tau)
{
    static constexpr std::array<double, 12> ratio{1.0, 1.006, 1.48, 2.12, 2.13, 2.59, 3.21, 4.35, 5.06, 6.27, 7.41, 8.93};
    static constexpr std::array<double, 12> level{1.0, 0.7, 0.6, 0.5, 0.35, 0.45, 0.35, 0.3, 0.22, 0.18, 0.12, 0.09};
    static constexpr std::array<double, 12> bloom{0.0, 0.0, 0.04, 0.08, 0.08, 0.12, 0.18, 0.25, 0.3, 0.35, 0.4, 0.45};
    std::array<Osc, 12> osc;
    tr.play(start, len, [&](double t) {
        double s = 0.0;
        for (std::size_t k = 0; k < ratio.size(); ++k) {
            const double f = freq * ratio[k];
            const double ph = osc[k].step(f);
            if (f >= kMaxPartial)
                continue;
            // A zero bloom means full level from the start and must bypass the division; 0.45
            // reaches 63% after 0.45 s.
            const double rise = bloom[k] > 0.0 ? 1.0 - std::exp(-t / bloom[k]) : 1.0;
            s += level[k] * rise * std::exp(-t / (tau / (1.0 + 0.2 * static_cast<double>(k)))) * std::sin(ph);
        }
        // The exponentials begin at full level and do not end at zero, so short ramps cover both
        // edges.
        return amp * s * std::min({1.0, t / 0.004, (len - t) / 0.05});
    });
}

// Timpani-like hit: the head drops into pitch, a second mode and a felt thump.
void drum(Track& tr, Rng& rng, double start, double freq, double amp, double tau)
{
    // After six time constants the tail is at about 0.25%, low enough to stop.
    const double len = tau * 6.0;
    Osc a;
    Osc b;
    tr.play(start, len, [&](double t) {
        const double f = freq * (1.0 + 0.5 * std::exp(-t / 0.025));
        // The second mode has its own oscillator because 1.5 is not a whole multiple: reusing the
        // first phase would jump at each wrap.
        const double s = std::sin(a.step(f)) + 0.3 * std::sin(b.step(f * 1.5)) * std::exp(-t / (tau * 0.5));
        return amp * perc(t, 0.002, tau) * s;
    });
    noise(tr, rng, start, 0.08, Pass::Low, [](double) { return 700.0; }, 0.7,
          [](double t) { return perc(t, 0.001, 0.018); }, amp * 0.9);
}

// Two noise layers over the same span, each with its own random draws: a high wash and a band
// around 7200 Hz that dies sooner.
void cymbal(Track& tr, Rng& rng, double start, double len, double amp, double tau)
{
    noise(tr, rng, start, len, Pass::High, [](double) { return 4200.0; }, 0.8,
          [&](double t) { return perc(t, 0.002, tau) * std::min(1.0, (len - t) / 0.05); }, amp);
    noise(tr, rng, start, len, Pass::Band, [](double) { return 7200.0; }, 2.5,
          [&](double t) { return perc(t, 0.002, tau * 0.7) * std::min(1.0, (len - t) / 0.05); }, amp * 0.8);
}

void snare(Track& tr, Rng& rng, double start, double amp)
{
    noise(tr, rng, start, 0.12, Pass::Band, [](double) { return 2600.0; }, 0.7,
          [](double t) { return perc(t, 0.001, 0.035); }, amp);
    Osc osc;
    tr.play(start, 0.08, [&](double t) { return amp * 0.5 * perc(t, 0.001, 0.02) * std::sin(osc.step(190.0)); });
}

// Low explosion: a sinking sine body with a burst of dark noise.
void boom(Track& tr, Rng& rng, double start, double len, double from, double to, double amp, double tau)
{
    Osc osc;
    tr.play(start, len, [&](double t) {
        // Glides from one pitch to the other with a 60 ms time constant: 120 to 40 passes about 69
        // Hz at 0.06 s.
        const double f = to + (from - to) * std::exp(-t / 0.06);
        return amp * perc(t, 0.004, tau) * std::sin(osc.step(f)) * std::min(1.0, (len - t) / 0.03);
    });
    noise(tr, rng, start, len, Pass::Low, [&](double t) { return 200.0 + 2200.0 * std::exp(-t / 0.05); }, 0.8,
          [&](double t) { return perc(t, 0.002, tau * 0.6) * std::min(1.0, (len - t) / 0.03); }, amp * 1.2);
}

// The pitch climbs linearly to 2.4 times freq, so 400 ends near 960 Hz; the window is zero at both
// ends and needs no extra fade.
void bubble(Track& tr, double start, double len, double freq, double amp)
{
    Osc osc;
    tr.play(start, len, [&](double t) {
        const double f = freq * (1.0 + 1.4 * t / len);
        return amp * hann(t, len) * std::sin(osc.step(f));
    });
}

// A small room after the classic comb/all-pass design, tuned for 22050 Hz.
void reverb(Samples& s, double wet, double feedback, double damp)
{
    struct Comb {
        std::vector<double> buf;
        std::size_t i = 0;
        double store = 0.0;
    };
    struct AllPass {
        std::vector<double> buf;
        std::size_t i = 0;
    };
    static constexpr std::array<std::size_t, 4> combLen{557, 593, 641, 677};
    // Delays of roughly 25 to 31 ms. The four lengths are distinct primes, so their repeats seldom
    // coincide.
    static constexpr std::array<std::size_t, 2> apLen{277, 219};
    std::array<Comb, 4> combs;
    std::array<AllPass, 2> aps;
    for (std::size_t k = 0; k < combs.size(); ++k)
        combs[k].buf.assign(combLen[k], 0.0);
    for (std::size_t k = 0; k < aps.size(); ++k)
        aps[k].buf.assign(apLen[k], 0.0);

    // Works in place without lengthening the buffer, so the cue needs silence at its end for the
    // tail to ring out.
    for (double& x : s) {
        const double in = x * 0.2;
        double out = 0.0;
        for (Comb& c : combs) {
            const double y = c.buf[c.i];
            // A low-pass inside the loop makes highs die faster on each round; feedback must stay
            // below 1 for the tail to decay.
            c.store = y * (1.0 - damp) + c.store * damp;
            c.buf[c.i] = in + c.store * feedback;
            c.i = (c.i + 1) % c.buf.size();
            out += y;
        }
        for (AllPass& a : aps) {
            const double b = a.buf[a.i];
            const double y = b - out;
            a.buf[a.i] = out + b * 0.5;
            a.i = (a.i + 1) % a.buf.size();
            out = y;
        }
        x += wet * out;
    }
}

void echo(Samples& s, double delay, double feedback, double mix)
{
    const auto d = static_cast<std::size_t>(std::lround(delay * kRate));
    if (d == 0 || d >= s.size())
        return;
    // The source must stay untouched, or the loop would read echoes already mixed into s and
    // repeat them again.
    const Samples dry = s;
    Samples e(s.size(), 0.0);
    for (std::size_t n = d; n < s.size(); ++n) {
        // With mix 0.5 and feedback 0.4 the repeats come at 0.5, 0.2 and 0.08.
        e[n] = dry[n - d] + feedback * e[n - d];
        s[n] += mix * e[n];
    }
}

namespace {

double peakOf(const Samples& s)
{
    double peak = 0.0;
    for (double v : s)
        peak = std::max(peak, std::fabs(v));
    return peak;
}

}  // namespace

std::vector<std::int16_t> finish(const Samples& in, double drive, double trimDb)
{
    Samples s(in.size());
    double x1 = 0.0;
    double y1 = 0.0;
    for (std::size_t n = 0; n < in.size(); ++n) {
        // Passes changes but lets a constant offset decay away. It runs before the fades so that
        // its own tail cannot lift the faded ends off zero.
        const double y = in[n] - x1 + 0.9975 * y1;
        x1 = in[n];
        y1 = y;
        s[n] = y;
    }
    const std::size_t fadeIn = std::min<std::size_t>(s.size(), 11);
    for (std::size_t n = 0; n < fadeIn; ++n)
        s[n] *= static_cast<double>(n) / static_cast<double>(fadeIn);
    // 441 samples, or 20 ms, counted back from the end so the last sample becomes exactly zero;
    // shorter cues fade over their whole length.
    const std::size_t fadeOut = std::min<std::size_t>(s.size(), kRate / 50);
    for (std::size_t n = 0; n < fadeOut; ++n) {
        const double g = 0.5 - 0.5 * std::cos(kPi * static_cast<double>(n) / static_cast<double>(fadeOut));
        s[s.size() - 1 - n] *= g;
    }

    std::vector<std::int16_t> pcm(s.size(), 0);
    double peak = peakOf(s);
    // Silence would divide by zero below, so it comes back as zeros of the same length, as does an
    // infinite peak.
    if (!(peak > 0.0) || !std::isfinite(peak))
        return pcm;
    if (drive > 0.0) {
        for (double& v : s)
            v = std::tanh(drive * v / peak);
        peak = peakOf(s);
    }
    // With trimDb 0 the peak lands near 23197. A trim above 3 would pass full scale, where the
    // clamp takes over.
    const double gain = std::pow(10.0, (trimDb - 3.0) / 20.0) * 32767.0 / peak;
    for (std::size_t n = 0; n < s.size(); ++n) {
        const double v = std::clamp(std::nearbyint(s[n] * gain), -32768.0, 32767.0);
        pcm[n] = static_cast<std::int16_t>(v);
    }
    return pcm;
}

namespace {

// Shifting bytes out lowest first gives the little-endian order RIFF needs on any host.
void put32(std::ofstream& out, std::uint32_t v)
{
    const char b[4] = {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff),
                       static_cast<char>((v >> 16) & 0xff), static_cast<char>((v >> 24) & 0xff)};
    out.write(b, 4);
}

void put16(std::ofstream& out, std::uint16_t v)
{
    const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff)};
    out.write(b, 2);
}

}  // namespace

bool writeWav(const std::string& path, const std::vector<std::int16_t>& pcm)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    const auto dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
    out.write("RIFF", 4);
    // Counts what follows this field: 4 for WAVE, 24 for the fmt chunk, 8 for the data header,
    // then the samples. 100 samples give 236.
    put32(out, 36 + dataBytes);
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, kRate);
    put32(out, kRate * 2);  // bytes per second
    put16(out, 2);          // block align
    put16(out, 16);         // bits per sample
    out.write("data", 4);
    put32(out, dataBytes);
    for (std::int16_t v : pcm)
        put16(out, static_cast<std::uint16_t>(v));
    // Pushes buffered bytes out first so that a late write error, such as a full disk, shows in
    // the result.
    out.flush();
    return static_cast<bool>(out);
}

}  // namespace tvr::soundgen
