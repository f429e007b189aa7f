/*
 * Serves uniform draws from a 64-bit Mersenne Twister unless an override is installed. rnd()
 * checks for the override at each draw, so a swap counts from the next one. Seeding reaches only
 * the default engine.
 */
#include "platform/random.h"

#include <chrono>
#include <random>

namespace tvr {

namespace {

class DefaultRandom : public RandomSource {
public:
    double next() override
    {
        // 53 random bits make every double of [0, 1) reachable and 1 never.
        return double(m_engine() >> 11) * (1.0 / 9007199254740992.0);
    }
    void seed(unsigned long long s) { m_engine.seed(s); }

private:
    // The fixed start value makes unseeded runs repeat the same sequence.
    std::mt19937_64 m_engine { 0x7a3b9c1du };
};

DefaultRandom& defaultSource()
{
    static DefaultRandom r;
    return r;
}

std::unique_ptr<RandomSource> g_override;

} // namespace

double rnd()
{
    if (g_override)
        return g_override->next();
    return defaultSource().next();
}

void seedRandomFromClock()
{
    seedRandom(static_cast<unsigned long long>(std::chrono::system_clock::now().time_since_epoch().count()));
}

void seedRandom(unsigned long long seed)
{
    defaultSource().seed(seed);
}

void setRandomSource(std::unique_ptr<RandomSource> source)
{
    // Destroys the previous override; the default engine resumes where it stopped.
    g_override = std::move(source);
}

} // namespace tvr
