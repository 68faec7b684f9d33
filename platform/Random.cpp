/*
 * Draws all random numbers from one shared generator, so reseeding it affects every later draw.
 */
#include "platform/Random.h"

namespace platform {

std::mt19937& Random::Generator() {
    static std::mt19937 generator(std::random_device{}());
    return generator;
}

void Random::InitState(std::uint32_t seed) {
    Generator().seed(seed);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes both ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, max - 1)(Generator());
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    return std::uniform_real_distribution<float>(min, max)(Generator());
}

float Random::value() {
    return Range(0.0f, 1.0f);
}

}  // namespace platform
