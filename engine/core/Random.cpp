/*
 * One global 64-bit state feeds every draw, so the same seed and the same order of calls repeat
 * the same numbers.
 */
#include "engine/core/Random.h"

namespace engine
{

namespace
{
// splitmix64 seeding a xorshift64*: small, fast and identical on every platform.
std::uint64_t g_state = 0x9E3779B97F4A7C15ull;

std::uint64_t step()
{
    g_state ^= g_state >> 12;
    g_state ^= g_state << 25;
    g_state ^= g_state >> 27;
    return g_state * 2685821657736338717ull;
}
} // namespace

void Random::seed(std::uint64_t seed)
{
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    // The xorshift step maps zero to zero forever, so the low bit is forced on.
    g_state = (z ^ (z >> 31)) | 1u;
}

std::int32_t Random::next()
{
    return static_cast<std::int32_t>(step() >> 33);
}

float Random::nextFloat()
{
    // 24 bits fit a float exactly, so the largest result is 1 - 2^-24.
    return static_cast<float>(step() >> 40) / static_cast<float>(1u << 24);
}

std::int32_t Random::range(std::int32_t low, std::int32_t high)
{
    if (high <= low)
        return low;
    // Widened to 64 bits because high - low can overflow 32; 1 to 6 gives a span of 6 and
    // remainders 0 to 5.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low + 1);
    return static_cast<std::int32_t>(low + static_cast<std::int64_t>(step() % span));
}

} // namespace engine
