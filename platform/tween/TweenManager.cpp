/*
 * Advances the running tweens once a frame through a world hook and kills those whose target is
 * gone. Tweens added during a pass wait in a second list, so the main list does not grow under the
 * loops. Compact then drops killed and nested entries and moves the waiting ones over. Passes are
 * counted rather than flagged because a callback may start a kill pass inside a running one.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace platform {

TweenManager& TweenManager::Get() {
    // Never destroyed: the world may still drop its hook while the process exits.
    static TweenManager* manager = new TweenManager();
    manager->hook_.Ensure();
    return *manager;
}

// A new world (after a reset) starts with no tweens.
TweenManager::TweenManager()
    : hook_(
          FramePhase::AfterRoutines,
          [this] {
              const Clock& clock = Clock::Get();
              Update(clock.delta, clock.unscaledDelta);
          },
          [this] { Forget(); }) {}

void TweenManager::Forget() {
    tweens_.clear();
    added_.clear();
}

void TweenManager::Add(std::shared_ptr<detail::TweenCore> tween) {
    if (!tween) return;
    (updating_ > 0 ? added_ : tweens_).push_back(std::move(tween));
}

void TweenManager::Update(double scaledSeconds, double unscaledSeconds) {
    ++updating_;
    // Tweens started during this pass get their first step in the next one.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The copy keeps the tween alive while its callbacks run, even if the list is cleared
        // meanwhile.
        const std::shared_ptr<detail::TweenCore> tween = tweens_[i];
        // A tween may join a sequence after it was added here; it must not be advanced a second
        // time by the manager.
        if (tween->killed() || tween->nested()) continue;
        if (!tween->target.alive()) {
            tween->Kill(false);
            continue;
        }
        try {
            tween->Advance(tween->independentUpdate ? unscaledSeconds : scaledSeconds);
        } catch (const std::exception& e) {
            // A getter or setter that fails would fail every frame: the tween ends here.
            Log::Exception(std::string(e.what()) + " (in a tween; it is killed)");
            tween->Kill(false);
        }
    }
    --updating_;
    Compact();
}

void TweenManager::Compact() {
    // Only the outermost pass compacts, since erasing in an inner one would shift entries under
    // the loop around it.
    if (updating_ > 0) return;
    std::erase_if(tweens_, [](const auto& t) { return t->killed() || t->nested(); });
    for (auto& t : added_)
        if (!t->killed() && !t->nested()) tweens_.push_back(std::move(t));
    added_.clear();
}

int TweenManager::KillTarget(const void* target, bool complete) {
    int killed = 0;
    ++updating_;
    for (auto* list : {&tweens_, &added_}) {
        // The size is read at every step because a kill callback can start tweens, which join the
        // waiting list while it is walked.
        for (std::size_t i = 0; i < list->size(); ++i) {
            const auto tween = (*list)[i];
            if (tween->killed() || tween->nested() || tween->target.key != target) continue;
            tween->Kill(complete);
            ++killed;
        }
    }
    --updating_;
    Compact();
    return killed;
}

int TweenManager::KillAll(bool complete) {
    int killed = 0;
    ++updating_;
    for (auto* list : {&tweens_, &added_}) {
        // The waiting list is walked second, so tweens started by kill callbacks are killed and
        // counted too.
        for (std::size_t i = 0; i < list->size(); ++i) {
            const auto tween = (*list)[i];
            if (tween->killed() || tween->nested()) continue;
            tween->Kill(complete);
            ++killed;
        }
    }
    --updating_;
    Compact();
    return killed;
}

int TweenManager::activeCount() const {
    int count = 0;
    // Both lists count, so a tween started during a pass is included at once.
    for (const auto* list : {&tweens_, &added_})
        for (const auto& t : *list)
            if (!t->killed() && !t->nested()) ++count;
    return count;
}

}  // namespace platform
