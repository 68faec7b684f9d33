#pragma once

#include <functional>
#include <memory>

#include "platform/Object.h"
#include "platform/Ref.h"
#include "platform/tween/Ease.h"

namespace platform {

// How a tween repeats: from the start again, back and forth, or onwards from where the last loop ended.
enum class LoopType { Restart, Yoyo, Incremental };

namespace detail {

class SequenceCore;

// What a tween acts on. Kills by target find it by key; once a watched target is gone the tween no longer
// touches it.
struct TweenTarget {
    const void* key = nullptr;
    Ref<Object> object;
    std::weak_ptr<const void> shared;
    bool watchesObject = false;
    bool watchesShared = false;

    bool alive() const {
        if (watchesObject && !object) return false;
        return !watchesShared || !shared.expired();
    }
};

// The state and the timing shared by every tween and sequence. Positions are seconds after the delay, over
// all loops; a loop's position runs from 0 to the duration.
class TweenCore {
public:
    virtual ~TweenCore() = default;

    // Settings.
    double duration = 0.0;
    double delay = 0.0;
    int loops = 1;  // -1: for ever
    LoopType loopType = LoopType::Restart;
    EaseSpec ease;
    bool relative = false;
    bool independentUpdate = false;  // unscaled time
    bool autoKill = true;
    TweenTarget target;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onStepComplete;
    std::function<void()> onComplete;
    std::function<void()> onKill;

    bool started() const { return started_; }
    bool playing() const { return playing_; }
    bool complete() const { return complete_; }
    bool killed() const { return killed_; }
    bool nested() const { return parent_ != nullptr; }
    bool infinite() const { return loops < 0 && duration > 0.0; }
    int loopCount() const { return loops < 0 ? 1 : (loops == 0 ? 1 : loops); }
    int completedLoops() const { return completedLoops_; }
    double position() const { return position_; }
    double elapsedDelay() const { return delayElapsed_; }
    // Delay plus every loop; an endless tween counts one loop.
    double span() const { return delay + duration * loopCount(); }

    // A frame of a top-level tween: the delay first, then the position moves on.
    void Advance(double seconds);
    void GotoPosition(double position);
    // Inside a sequence: the time counts from the start of the delay.
    void GotoLocal(double time);

    void Complete();
    void Kill(bool complete);
    void Pause() { playing_ = false; }
    void Play();
    void Rewind();
    void Restart();
    // Swaps the ends so the tween comes from the given value to the present one; false for kinds that
    // cannot.
    virtual bool MakeFrom(bool /*fromRelative*/) { return false; }

protected:
    // Once, when the tween first moves: start values are taken here.
    virtual void Startup() {}
    // Sets the target for the position within the given loop.
    virtual void Apply(double loopPosition, int loopIndex) = 0;
    // Back to the start values without callbacks.
    virtual void ResetToStart();
    // After the tween was killed, before its kill callback.
    virtual void Killed() {}
    // Position, loops and completion back to the start.
    void ResetState();
    // The eased fraction for the position in a loop; a yoyo's odd loops run backwards.
    double Eased(double loopPosition, int loopIndex) const;

private:
    friend class SequenceCore;
    SequenceCore* parent_ = nullptr;  // the sequence that owns this tween
    double delayElapsed_ = 0.0;
    double position_ = 0.0;
    int completedLoops_ = 0;
    bool started_ = false;
    bool playing_ = true;
    bool complete_ = false;
    bool killed_ = false;
};

// Runs a callback when set; what it throws is logged and the tween goes on, as with the engine's own
// callbacks.
void FireTweenCallback(const std::function<void()>& callback);

// Timing tolerance: a frame sum that misses an end by rounding still reaches it.
inline constexpr double kTweenEpsilon = 1e-6;

}  // namespace detail
}  // namespace platform
