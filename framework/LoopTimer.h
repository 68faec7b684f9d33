#pragma once

#include <functional>

namespace framework {

// A callback every LoopSteepTime seconds of frame time; it can be paused, reset and read, and reports its
// partial step when the game pauses (with UseGamePause).
class LoopTimer {
public:
    using Callback = std::function<void(int seconds)>;

    LoopTimer(int id, int loopSteepTime, bool useGamePause, bool useTimeScale, Callback callback)
        : id(id),
          LoopSteepTime(loopSteepTime),
          UseGamePause(useGamePause),
          UseTimeScale(useTimeScale),
          callback_(std::move(callback)) {}

    int id;
    int LoopSteepTime;
    bool UseGamePause;
    bool UseTimeScale;
    float StepElapsed = 0.0f;
    bool IsPaused = false;
    float TotalTime = 0.0f;

    // Scaled time, or unscaled time without frames longer than a second; nothing while paused or unfocused.
    void AddTimes(float elapse, float realElapse);
    // A full step calls back with the nominal step length; the excess is dropped.
    void Check();
    // Reports the partial step in whole seconds (when UseGamePause) and restarts the step.
    void GamePause();
    void ResetTimer(bool resetTotal);
    void Pause(bool value) { IsPaused = value; }
    void Destroy() { callback_ = nullptr; }

private:
    void Report(int seconds) const {
        if (callback_) callback_(seconds);
    }

    Callback callback_;
};

}  // namespace framework
