#pragma once

#include <functional>
#include <utility>

namespace sdk {

// The analytics' play-time clock: counts real (unscaled) frame time while started and not paused, and every
// 30 seconds hands the step and the total, in whole seconds, to its callback. A frame longer than one second
// (the first one back from the background) counts nothing.
class Timer {
public:
    using StepCallback = std::function<void(int step, int total)>;

    static constexpr double kStepSeconds = 30.0;
    static constexpr double kLongestFrame = 1.0;

    explicit Timer(StepCallback TriggerTimerStep) : TriggerTimerStep(std::move(TriggerTimerStep)) {}

    void Start();
    // Once a frame, by the owner.
    void Update();
    // The partial step is reported at once.
    void Pause();
    void Continue();
    // Reports what is left, then stops and forgets the total.
    void Stop();
    // Hands over the step in whole seconds, unless that is 0; the fractions are dropped.
    void RunStep();
    void Reset();

    int TotalTime() const { return static_cast<int>(m_totalTime); }
    int StepTime() const { return static_cast<int>(m_StepTime); }
    bool IsPause() const { return m_IsPause; }
    bool IsStart() const { return m_IsStart; }

private:
    double m_totalTime = 0.0;
    double m_StepTime = 0.0;
    bool m_IsPause = false;
    bool m_IsStart = false;
    StepCallback TriggerTimerStep;
};

}  // namespace sdk
