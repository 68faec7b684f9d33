#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "platform/WorldHook.h"
#include "platform/tween/TweenCore.h"

namespace platform {

// Keeps the running top-level tweens and advances them once a frame, after the routines (scaled time, or
// unscaled for tweens set to ignore the time scale). A tween whose target is destroyed is killed. A new world
// starts with no tweens.
class TweenManager {
public:
    static TweenManager& Get();

    void Add(std::shared_ptr<detail::TweenCore> tween);
    // One frame of the given scaled and unscaled seconds.
    void Update(double scaledSeconds, double unscaledSeconds);

    // Kills the top-level tweens of the target; returns how many.
    int KillTarget(const void* target, bool complete = false);
    int KillAll(bool complete = false);
    // Top-level tweens that are alive (playing or not).
    int activeCount() const;

    // The random source of shakes; a fixed seed makes them repeatable.
    std::mt19937& random() { return random_; }
    void SetRandomSeed(std::uint32_t seed) { random_.seed(seed); }

private:
    TweenManager();
    void Forget();
    void Compact();

    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
    std::vector<std::shared_ptr<detail::TweenCore>> added_;  // made while a frame is being advanced
    int updating_ = 0;
    std::mt19937 random_;
    WorldHook hook_;
};

}  // namespace platform
