/*
 * Keeps nested tweens and callbacks in the order they were added and drives them from one time
 * value. Apply turns the loop position into a timeline time, and MoveTo carries all items from the
 * last time to the new one, forwards or backwards. Items can be added only before the start,
 * because playback relies on a fixed list and duration.
 */
#include "platform/tween/SequenceCore.h"

#include <algorithm>

#include "platform/Log.h"

namespace platform::detail {

bool SequenceCore::Accepts() const {
    if (started() || killed()) {
        Log::Warning("A sequence takes no tweens or callbacks once it has started.");
        return false;
    }
    return true;
}

bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween) {
    if (!Accepts()) return false;
    if (!tween || tween.get() == this || tween->killed() || tween->started() || tween->nested()) {
        Log::Warning("Only a new tween that is in no sequence can be added to a sequence.");
        return false;
    }
    if (tween->loops < 0) {
        // An endless loop would never let the sequence end; only the sequence itself may loop for ever.
        Log::Warning("A tween loops for ever only on its own; inside a sequence it plays once.");
        tween->loops = 1;
    }
    tween->parent_ = this;
    at = std::max(0.0, at);
    items_.push_back(Item{at, tween, {}, -1.0});
    lastStart_ = at;
    // The duration only grows: a one-second tween inserted at 0.5 into a three-second sequence
    // leaves it at 3.
    duration = std::max(duration, at + tween->span());
    return true;
}

bool SequenceCore::AppendInterval(double seconds) {
    if (!Accepts()) return false;
    // The interval counts as the last thing added: with a duration of 2, an interval of 1 puts a
    // following Join at 2 and a following Append at 3.
    lastStart_ = duration;
    duration += std::max(0.0, seconds);
    return true;
}

bool SequenceCore::InsertCallback(double at, std::function<void()> callback) {
    if (!Accepts()) return false;
    at = std::max(0.0, at);
    items_.push_back(Item{at, nullptr, std::move(callback), -1.0});
    lastStart_ = at;
    duration = std::max(duration, at);
    return true;
}

void SequenceCore::Killed() {
    for (auto& item : items_) {
        if (!item.tween || item.tween->killed_) continue;
        // The flags are set directly and Killed is then called, so a nested sequence passes the
        // kill on to its own items.
        item.tween->killed_ = true;
        item.tween->playing_ = false;
        item.tween->Killed();
    }
}

void SequenceCore::Apply(double loopPosition, int loopIndex) {
    auto backwards = [this](int loop) { return loopType == LoopType::Yoyo && loop % 2 == 1; };
    if (lastLoop_ >= 0 && loopIndex != lastLoop_) {
        // Finish the loop that ended; a restart then begins from the start values again.
        MoveTo(backwards(lastLoop_) ? 0.0 : duration);
        if (loopType != LoopType::Yoyo) {
            RewindItems();
            // Back at -1, callbacks at time 0 count as crossed again. A yoyo skips this, since its
            // next loop continues from where the last one ended.
            lastTime_ = -1.0;
        }
    }
    lastLoop_ = loopIndex;
    MoveTo(backwards(loopIndex) ? duration - loopPosition : loopPosition);
}

void SequenceCore::MoveTo(double time) {
    const bool forward = time >= lastTime_;
    const double from = lastTime_;
    lastTime_ = time;
    const auto count = static_cast<std::ptrdiff_t>(items_.size());
    // killed() is tested again for each item because a callback may kill this sequence.
    for (std::ptrdiff_t n = 0; n < count && !killed(); ++n) {
        // Going backwards, the items added last are undone first.
        Item& item = items_[static_cast<std::size_t>(forward ? n : count - 1 - n)];
        if (item.callback) {
            // The range leaves out one end so that neighbouring steps don't fire a callback twice:
            // going forward, a step from 1.0 to 1.5 fires one at 1.5 but not one at 1.0, which the
            // step before fired.
            const bool crossed =
                forward ? (from < item.at && item.at <= time) : (time < item.at && item.at <= from);
            if (crossed) FireTweenCallback(item.callback);
            continue;
        }
        // Going backwards, a tween that never started is left alone, so it doesn't take start
        // values too early.
        if (forward ? item.at <= time || item.tween->started() : item.tween->started()) MoveItem(item, time);
    }
}

void SequenceCore::MoveItem(Item& item, double time) {
    const double local = std::clamp(time - item.at, 0.0, item.tween->span());
    // The initial -1 lets the first move through even at local time 0, while a tween resting at
    // either end isn't applied again.
    if (local == item.local) return;
    item.local = local;
    item.tween->GotoLocal(local);
}

void SequenceCore::RewindItems() {
    // In reverse order, when two tweens share a property, the start value of the earlier one is
    // written last and stands.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (!it->tween || !it->tween->started()) continue;
        it->tween->ResetToStart();
        it->local = 0.0;
    }
}

void SequenceCore::ResetToStart() {
    RewindItems();
    lastTime_ = -1.0;
    // Without this, the next Apply would first finish a loop from before the reset.
    lastLoop_ = -1;
    ResetState();
}

}  // namespace platform::detail
