/*
 * Counts frames and adds up unscaled seconds until the interval runs out, then publishes their
 * quotient and starts over.
 */
#include "debugger/FpsCounter.h"

#include "framework/CLog.h"

namespace debugger {
namespace {

constexpr const char* kInvalidInterval = "FpsCounter:Update interval is invalid.";

}  // namespace

FpsCounter::FpsCounter(float updateInterval) {
    if (updateInterval <= 0.0f) {
        framework::CLog::Error(kInvalidInterval);
        return;
    }
    m_UpdateInterval = updateInterval;
    Reset();
}

void FpsCounter::SetUpdateInterval(float updateInterval) {
    if (updateInterval <= 0.0f) {
        framework::CLog::Error(kInvalidInterval);
        return;
    }
    m_UpdateInterval = updateInterval;
    Reset();
}

void FpsCounter::Update(float, float realElapseSeconds) {
    ++m_Frames;
    m_Accumulator += realElapseSeconds;
    m_TimeLeft -= realElapseSeconds;
    if (m_TimeLeft > 0.0f) return;
    // No time may have passed, and then the rate is 0 instead of a division by zero.
    m_CurrentFps = m_Accumulator > 0.0f ? static_cast<float>(m_Frames) / m_Accumulator : 0.0f;
    m_Frames = 0;
    m_Accumulator = 0.0f;
    // Adding keeps the overshoot: after a frame of 2 s at interval 0.5 about -1.5 is left, so the
    // next frames are measured singly until it is made up.
    m_TimeLeft += m_UpdateInterval;
}

void FpsCounter::Reset() {
    m_CurrentFps = 0.0f;
    m_Frames = 0;
    m_Accumulator = 0.0f;
    m_TimeLeft = 0.0f;
}

}  // namespace debugger
