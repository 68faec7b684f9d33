#pragma once

#include <cstdint>

namespace platform {

// The particle systems' random numbers: the same seed gives the same particles on every machine.
class ParticleRandom {
public:
    explicit ParticleRandom(std::uint64_t seed = 0) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 (included) to 1 (excluded).
    float Value() { return static_cast<float>(Next() >> 40) * (1.0f / 16777216.0f); }

private:
    std::uint64_t state_;
};

}  // namespace platform
