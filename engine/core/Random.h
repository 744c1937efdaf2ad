#pragma once

#include <cstdint>

namespace engine
{

/// The one random source of the process, seedable by the host so that a scenario replays exactly.
class Random
{
public:
    static void seed(std::uint64_t seed);
    /// Uniform integer in [0, 2^31).
    static std::int32_t next();
    /// Uniform float in [0, 1).
    static float nextFloat();
    /// Uniform integer in [low, high], both included.
    static std::int32_t range(std::int32_t low, std::int32_t high);
};

} // namespace engine
