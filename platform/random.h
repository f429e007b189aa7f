// The game's random source: uniform draws in [0, 1), seeded from the clock at start; tests put a scripted
// source in its place.
#pragma once

#include <memory>

namespace tvr {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
};

// A fresh uniform draw in [0, 1) from the current source.
double rnd();

// Seeds the default source from the clock (start-up), or with a fixed seed.
void seedRandomFromClock();
void seedRandom(unsigned long long seed);

// Replaces the source (tests); nullptr puts the default source back.
void setRandomSource(std::unique_ptr<RandomSource> source);

} // namespace tvr
