#pragma once

#include <cstdint>

namespace platform {

// The state behind Time; the world advances it once a frame and during fixed steps.
struct Clock {
    static Clock& Get();
    void Reset() { *this = Clock(); }
    void Advance(double unscaledDelta);

    double unscaledDelta = 0.0;
    double delta = 0.0;
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtime = 0.0;
    float timeScale = 1.0f;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
    double fixedDelta = kDefaultFixedDelta;
    static constexpr double kDefaultFixedDelta = 0.02;
    // The shortest fixed step allowed, so that a tiny or zero setting cannot stall the frame.
    static constexpr double kMinimumFixedDelta = 0.0001;
    static constexpr double kMaximumDelta = 1.0 / 3.0;
};

}  // namespace platform
