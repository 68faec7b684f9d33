/*
 * Keeps one process-wide clock and answers the Time queries from it. Advance takes one frame's
 * unscaled length and moves the scaled and unscaled clocks together with the frame count; the
 * getters only read that state.
 */
#include "platform/Time.h"

#include <algorithm>

#include "platform/Clock.h"

namespace platform {

Clock& Clock::Get() {
    static Clock clock;
    return clock;
}

void Clock::Advance(double unscaled) {
    unscaledDelta = std::max(0.0, unscaled);
    // The cap comes before the scale, so at a time scale of 2 a long frame can yield twice
    // kMaximumDelta. The unscaled clocks below take the frame uncapped.
    delta = std::min(unscaledDelta, kMaximumDelta) * timeScale;
    time += delta;
    unscaledTime += unscaledDelta;
    realtime += unscaledDelta;
    ++frameCount;
}

float Time::deltaTime() {
    const Clock& c = Clock::Get();
    return static_cast<float>(c.inFixedStep ? c.fixedDelta : c.delta);
}
float Time::unscaledDeltaTime() {
    return static_cast<float>(Clock::Get().unscaledDelta);
}
float Time::timeScale() {
    return Clock::Get().timeScale;
}
void Time::SetTimeScale(float scale) {
    // A negative scale becomes 0, so scaled time can stop but not run backwards.
    Clock::Get().timeScale = std::max(0.0f, scale);
}
float Time::fixedDeltaTime() {
    return static_cast<float>(Clock::Get().fixedDelta);
}
void Time::SetFixedDeltaTime(float seconds) {
    Clock::Get().fixedDelta = std::max(Clock::kMinimumFixedDelta, static_cast<double>(seconds));
}
float Time::maximumDeltaTime() {
    return static_cast<float>(Clock::kMaximumDelta);
}
float Time::time() {
    return static_cast<float>(Clock::Get().time);
}
double Time::timeAsDouble() {
    return Clock::Get().time;
}
float Time::unscaledTime() {
    return static_cast<float>(Clock::Get().unscaledTime);
}
double Time::unscaledTimeAsDouble() {
    return Clock::Get().unscaledTime;
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(Clock::Get().realtime);
}
std::int64_t Time::frameCount() {
    return Clock::Get().frameCount;
}

}  // namespace platform
