#pragma once

#include <functional>

#include "platform/tween/Tween.h"

namespace platform {

// Tweens, intervals and callbacks on one timeline, played, looped and killed as one tween. Tweens are added
// while they are new (before the first frame after their creation) and then belong to the sequence.
class Sequence : public BasicTween<Sequence> {
public:
    Sequence() = default;
    static Sequence Create();

    // At the end of the timeline.
    Sequence& Append(const Tween& tween);
    // At the start of the last thing added.
    Sequence& Join(const Tween& tween);
    // At a time from the start of the timeline.
    Sequence& Insert(float at, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);

    operator Tween() const { return Tween(core_); }  // NOLINT: a sequence is a tween

private:
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : BasicTween(std::move(core)) {}
    detail::SequenceCore* timeline() const;
};

}  // namespace platform
