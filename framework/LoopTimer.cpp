/*
 * Adds up frame time in AddTimes and compares it with the step length in Check, so both must be
 * called for the callback to fire. TotalTime runs on across steps until it is reset explicitly.
 */
#include "framework/LoopTimer.h"

#include "framework/TimeModule.h"

namespace framework {

void LoopTimer::AddTimes(float elapse, float realElapse) {
    if (IsPaused || !TimeModule::TimersRunning()) return;
    float step = elapse;
    if (!UseTimeScale) {
        // The first frame back from the background is not counted.
        if (realElapse > TimeModule::kLongFrameSeconds) return;
        step = realElapse;
    }
    StepElapsed += step;
    TotalTime += step;
}

void LoopTimer::Check() {
    if (StepElapsed < static_cast<float>(LoopSteepTime)) return;
    // Restarted before the callback runs, so the callback already sees a fresh step.
    StepElapsed = 0.0f;
    Report(LoopSteepTime);
}

void LoopTimer::GamePause() {
    if (!UseGamePause) return;
    // The cast cuts off the fraction: 3.7 seconds are reported as 3.
    Report(static_cast<int>(StepElapsed));
    StepElapsed = 0.0f;
}

void LoopTimer::ResetTimer(bool resetTotal) {
    StepElapsed = 0.0f;
    if (resetTotal) TotalTime = 0.0f;
}

}  // namespace framework
