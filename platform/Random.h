#pragma once

#include <cstdint>
#include <random>

namespace platform {

// The engine's one random source: every draw of the game and of the engine goes through it, so that a seed
// replays a run. Seeded from the system's random device until InitState is called.
class Random {
public:
    static void InitState(std::uint32_t seed);
    // Uniform in [min, max); min when the range is empty.
    static int Range(int min, int max);
    // Uniform in [min, max].
    static float Range(float min, float max);
    // Uniform in [0, 1].
    static float value();
    static std::mt19937& Generator();
};

}  // namespace platform
