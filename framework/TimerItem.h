#pragma once

#include <functional>

namespace framework {

// A one-shot or looping timer advanced by the engine's frame time, with a per-frame progress callback.
class TimerItem {
public:
    using Callback = std::function<void()>;
    using UpdateCallback = std::function<void(float elapsed)>;

    TimerItem(int id, float duration, bool useTimeScale, bool isLoop, Callback onComplete,
              UpdateCallback onUpdate)
        : id(id),
          duration(duration),
          useTimeScale(useTimeScale),
          isLoop(isLoop),
          onComplete(std::move(onComplete)),
          onUpdate(std::move(onUpdate)) {}

    int id;
    float duration;
    float elapsed = 0.0f;
    bool useTimeScale;
    bool isLoop;
    bool isComplete = false;
    Callback onComplete;
    UpdateCallback onUpdate;

    // One frame: scaled time, or unscaled time without frames longer than a second; nothing once complete
    // or while unfocused.
    void AddTimer();
    // A looping timer takes one duration off, so a very long frame fires again on the next frame.
    void Fire();
};

}  // namespace framework
