#pragma once

namespace debugger {

// Frames per second over intervals of unscaled time: each interval's frames divided by its seconds, the
// overshoot of an interval carried into the next. The first update already measures, since the time left
// starts at 0.
class FpsCounter {
public:
    // An interval of 0 or less is logged as invalid and leaves the counter measuring single frames.
    explicit FpsCounter(float updateInterval);

    float UpdateInterval() const { return m_UpdateInterval; }
    // 0 or less is logged and changes nothing; a valid interval resets the counter.
    void SetUpdateInterval(float updateInterval);
    float CurrentFps() const { return m_CurrentFps; }

    void Update(float elapseSeconds, float realElapseSeconds);
    void Reset();

private:
    float m_UpdateInterval = 0.0f;
    float m_CurrentFps = 0.0f;
    int m_Frames = 0;
    float m_Accumulator = 0.0f;
    float m_TimeLeft = 0.0f;
};

}  // namespace debugger
