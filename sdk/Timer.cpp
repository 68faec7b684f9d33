/*
 * Adds up frame times in two counters, one for the current step and one for the total; RunStep
 * reports both and clears the step.
 */
#include "sdk/Timer.h"

#include "framework/CLog.h"
#include "platform/Time.h"

namespace sdk {

void Timer::Start() {
    m_totalTime = 0.0;
    m_StepTime = 0.0;
    m_IsPause = false;
    m_IsStart = true;
}

void Timer::Update() {
    if (!m_IsStart || m_IsPause) return;
    const double frame = platform::Time::unscaledDeltaTime();
    if (frame > kLongestFrame) return;
    m_StepTime += frame;
    m_totalTime += frame;
    if (m_StepTime >= kStepSeconds) RunStep();
}

void Timer::Pause() {
    if (!m_IsStart) return;
    m_IsPause = true;
    RunStep();
}

void Timer::Continue() {
    if (m_IsStart) m_IsPause = false;
}

void Timer::Stop() {
    if (!m_IsStart) return;
    // Runs before the total is cleared, so the last report still carries it.
    RunStep();
    m_IsPause = false;
    m_IsStart = false;
    m_totalTime = 0.0;
}

void Timer::RunStep() {
    // A step of 30.4 reports 30 and drops 0.4; the total keeps it.
    const int step = StepTime();
    m_StepTime = 0.0;
    if (step == 0) {
        framework::CLog::Warning("上报：计时器步长为0，不触发回调");
        return;
    }
    if (TriggerTimerStep) TriggerTimerStep(step, TotalTime());
}

void Timer::Reset() {
    m_totalTime = 0.0;
    m_StepTime = 0.0;
}

}  // namespace sdk
