#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/TweenCore.h"

namespace platform::detail {

// Tweens and callbacks placed on one timeline. A nested tween starts (takes its start values) when the
// sequence first reaches it, so a tween appended after another starts where that one ended.
class SequenceCore : public TweenCore {
public:
    // Each returns false (and adds nothing) once the sequence has started or when the tween cannot be
    // nested: it is gone, already running, or in another sequence.
    bool Insert(double at, const std::shared_ptr<TweenCore>& tween);
    bool Append(const std::shared_ptr<TweenCore>& tween) { return Insert(duration, tween); }
    bool Join(const std::shared_ptr<TweenCore>& tween) { return Insert(lastStart_, tween); }
    bool AppendInterval(double seconds);
    bool InsertCallback(double at, std::function<void()> callback);
    bool AppendCallback(std::function<void()> callback) {
        return InsertCallback(duration, std::move(callback));
    }

protected:
    void Apply(double loopPosition, int loopIndex) override;
    void ResetToStart() override;
    // The nested tweens die with their sequence, without callbacks of their own.
    void Killed() override;

private:
    struct Item {
        double at = 0.0;
        std::shared_ptr<TweenCore> tween;  // or a callback
        std::function<void()> callback;
        double local = -1.0;  // the nested tween's time last given
    };

    void MoveTo(double time);
    void MoveItem(Item& item, double time);
    void RewindItems();
    bool Accepts() const;

    std::vector<Item> items_;
    double lastStart_ = 0.0;
    double lastTime_ = -1.0;  // -1: nothing done in this loop yet, so callbacks at 0 fire
    int lastLoop_ = -1;
};

}  // namespace platform::detail
