/*
 * Moves a tween along its timeline. A frame's seconds use up the delay first, then become a
 * position, which is split into a loop and a place within it and handed to the virtual Apply.
 * Startup runs once before the first Apply. A callback may kill the tween, so the killed flag is
 * read again after callbacks run.
 */
#include "platform/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "platform/Log.h"

namespace platform::detail {

void FireTweenCallback(const std::function<void()>& callback) {
    if (!callback) return;
    try {
        callback();
    } catch (const std::exception& e) {
        Log::Exception(std::string(e.what()) + " (in a tween callback)");
    }
}

void TweenCore::Advance(double seconds) {
    if (killed_ || !playing_ || complete_) return;
    if (delayElapsed_ < delay) {
        delayElapsed_ += seconds;
        if (delayElapsed_ + kTweenEpsilon < delay) return;
        // The part of the frame beyond the delay is kept: with a delay of 0.5 and 0.4 elapsed, a
        // frame of 0.3 moves the position by 0.2.
        seconds = std::max(0.0, delayElapsed_ - delay);
        delayElapsed_ = delay;
    }
    GotoPosition(position_ + seconds);
}

void TweenCore::GotoPosition(double position) {
    if (killed_) return;
    if (!started_) {
        started_ = true;
        Startup();
        FireTweenCallback(onStart);
        if (killed_) return;
    }
    const bool endless = infinite();
    const double total = endless ? std::numeric_limits<double>::infinity() : duration * loopCount();
    position = std::clamp(position, 0.0, total);
    const int before = completedLoops_;
    // A zero duration is never endless and has a total of 0, so it counts as at its end and does
    // not reach the division below.
    const bool atEnd = !endless && position >= total - kTweenEpsilon;
    int loopIndex = 0;
    double loopPosition = 0.0;
    if (atEnd) {
        loopIndex = loopCount() - 1;
        loopPosition = duration;
        completedLoops_ = loopCount();
        position_ = total;
    } else {
        // With a duration of 2, position 5 is loop 2 at 1. The tolerance puts 1.9999995 in loop 1
        // already, and the place within it is then raised to 0.
        loopIndex = static_cast<int>(std::floor((position + kTweenEpsilon) / duration));
        loopPosition = std::max(0.0, position - loopIndex * duration);
        completedLoops_ = loopIndex;
        position_ = position;
    }
    Apply(loopPosition, loopIndex);
    if (killed_) return;
    // A long frame fires once for each loop it passes; moving backwards fires none.
    if (onStepComplete)
        for (int i = before; i < completedLoops_ && !killed_; ++i) FireTweenCallback(onStepComplete);
    if (!killed_) FireTweenCallback(onUpdate);
    if (!atEnd) {
        complete_ = false;
        return;
    }
    if (complete_ || killed_) return;
    complete_ = true;
    FireTweenCallback(onComplete);
    if (autoKill && !nested()) Kill(false);
}

void TweenCore::GotoLocal(double time) {
    if (time < delay) {
        // A started tween is put back to its start value when the time falls within the delay; one
        // that has not started leaves its target untouched.
        if (!started_) return;
        time = delay;
    }
    GotoPosition(time - delay);
}

void TweenCore::Complete() {
    if (killed_ || infinite()) return;
    delayElapsed_ = delay;
    GotoPosition(duration * loopCount());
}

void TweenCore::Kill(bool complete) {
    if (killed_ || nested()) return;
    if (complete) Complete();
    // Completing may already have killed the tween through autoKill; going on would fire onKill
    // twice.
    if (killed_) return;
    killed_ = true;
    playing_ = false;
    Killed();
    FireTweenCallback(onKill);
}

void TweenCore::Play() {
    if (!killed_) playing_ = true;
}

void TweenCore::ResetToStart() {
    if (started_) Apply(0.0, 0);
    ResetState();
}

// The started flag stays set, so a replay keeps its start values and does not fire onStart again.
void TweenCore::ResetState() {
    position_ = 0.0;
    completedLoops_ = 0;
    complete_ = false;
}

void TweenCore::Rewind() {
    if (killed_) return;
    playing_ = false;
    ResetToStart();
    delayElapsed_ = 0.0;
}

void TweenCore::Restart() {
    if (killed_) return;
    Rewind();
    playing_ = true;
}

double TweenCore::Eased(double loopPosition, int loopIndex) const {
    double t = duration > 0.0 ? loopPosition / duration : 1.0;
    // A quarter of the way through loop 1, a yoyo evaluates the ease at 0.75.
    if (loopType == LoopType::Yoyo && loopIndex % 2 == 1) t = 1.0 - t;
    return ease.Evaluate(std::clamp(t, 0.0, 1.0));
}

}  // namespace platform::detail
