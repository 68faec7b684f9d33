#pragma once

#include <cstdint>

namespace platform {

// The engine clock. deltaTime is scaled and capped at maximumDeltaTime; inside FixedUpdate it is the fixed
// step. Headless runs advance every clock by a fixed frame step, so every run is the same run.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float fixedDeltaTime();
    // The length of each fixed step (0.02 s until set); no shorter than 0.0001 s.
    static void SetFixedDeltaTime(float seconds);
    static float maximumDeltaTime();
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    static float realtimeSinceStartup();
    static std::int64_t frameCount();
};

}  // namespace platform
