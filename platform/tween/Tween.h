#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"

namespace platform {

// What tweens and sequences share: a handle to the running tween. Handles are cheap to copy; an empty handle
// (or one whose tween was killed) ignores every call. Settings are for a tween that has not started yet;
// callbacks may be set at any time.
template <class Self>
class BasicTween {
public:
    Self& SetEase(Ease ease) {
        return Set([&](auto& c) { c.ease = EaseSpec{ease, kStandardParameter, 0.0, nullptr}; });
    }
    // The overshoot of a back ease, or the amplitude of an elastic one.
    Self& SetEase(Ease ease, float overshootOrAmplitude) {
        return Set([&](auto& c) { c.ease = EaseSpec{ease, overshootOrAmplitude, 0.0, nullptr}; });
    }
    Self& SetEase(Ease ease, float amplitude, float period) {
        return Set([&](auto& c) { c.ease = EaseSpec{ease, amplitude, period, nullptr}; });
    }
    Self& SetEase(std::function<float(float)> curve) {
        return Set([&](auto& c) { c.ease.custom = std::move(curve); });
    }
    // loops -1: for ever.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Set([&](auto& c) {
            c.loops = loops;
            c.loopType = type;
        });
    }
    Self& SetDelay(float seconds) {
        return Set([&](auto& c) { c.delay = std::max(0.0f, seconds); });
    }
    // true: the tween runs on unscaled time, also at time scale 0.
    Self& SetUpdate(bool independentOfTimeScale) {
        return Set([&](auto& c) { c.independentUpdate = independentOfTimeScale; });
    }
    // The end value is a change from the start value.
    Self& SetRelative(bool relative = true) {
        return Set([&](auto& c) { c.relative = relative; });
    }
    // false: the tween stays (paused at its end) when it completes, so it can be restarted.
    Self& SetAutoKill(bool autoKill = true) {
        return Set([&](auto& c) { c.autoKill = autoKill; });
    }
    // Kills by target find it, and it dies with the object.
    Self& SetTarget(Object* target) {
        return Set([&](auto& c) {
            c.target.key = target;
            c.target.object = target;
            c.target.watchesObject = target != nullptr;
        });
    }

    Self& OnStart(std::function<void()> callback) { return Callback(&detail::TweenCore::onStart, callback); }
    Self& OnUpdate(std::function<void()> callback) {
        return Callback(&detail::TweenCore::onUpdate, callback);
    }
    Self& OnStepComplete(std::function<void()> callback) {
        return Callback(&detail::TweenCore::onStepComplete, callback);
    }
    Self& OnComplete(std::function<void()> callback) {
        return Callback(&detail::TweenCore::onComplete, callback);
    }
    Self& OnKill(std::function<void()> callback) { return Callback(&detail::TweenCore::onKill, callback); }

    // With complete, the tween first jumps to its end and its completion callbacks run. A tween inside a
    // sequence is killed only with its sequence.
    void Kill(bool complete = false) const {
        if (core_) core_->Kill(complete);
    }
    // Jumps to the end (an endless tween has none).
    void Complete() const {
        if (core_ && !core_->nested()) core_->Complete();
    }
    void Pause() const {
        if (core_ && !core_->nested()) core_->Pause();
    }
    void Play() const {
        if (core_ && !core_->nested()) core_->Play();
    }
    void TogglePause() const {
        if (core_ && !core_->nested()) core_->playing() ? core_->Pause() : core_->Play();
    }
    // Back to the start (and the delay) and playing.
    void Restart() const {
        if (core_ && !core_->nested()) core_->Restart();
    }
    // Back to the start, paused.
    void Rewind() const {
        if (core_ && !core_->nested()) core_->Rewind();
    }

    bool IsActive() const { return core_ && !core_->killed(); }
    bool IsPlaying() const { return IsActive() && core_->playing() && !core_->complete(); }
    bool IsComplete() const { return core_ && core_->complete(); }
    // Completed or killed; lets routines and tasks await a tween.
    bool isDone() const { return !IsActive() || core_->complete(); }
    float Duration(bool includeLoops = true) const {
        if (!core_) return 0.0f;
        return static_cast<float>(includeLoops ? core_->duration * core_->loopCount() : core_->duration);
    }
    float Elapsed(bool includeLoops = true) const {
        if (!core_) return 0.0f;
        const double p = core_->position();
        return static_cast<float>(includeLoops ? p : p - core_->completedLoops() * core_->duration);
    }
    int CompletedLoops() const { return core_ ? core_->completedLoops() : 0; }

    explicit operator bool() const { return core_ != nullptr; }
    const std::shared_ptr<detail::TweenCore>& core() const { return core_; }
    friend bool operator==(const BasicTween& a, const BasicTween& b) { return a.core_ == b.core_; }

protected:
    BasicTween() = default;
    explicit BasicTween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    template <class F>
    Self& Set(F&& change) {
        if (core_ && !core_->killed()) change(*core_);
        return static_cast<Self&>(*this);
    }
    Self& Callback(std::function<void()> detail::TweenCore::*slot, std::function<void()>& callback) {
        if (core_) (*core_).*slot = std::move(callback);
        return static_cast<Self&>(*this);
    }

    std::shared_ptr<detail::TweenCore> core_;
};

// A running tween of one value.
class Tween : public BasicTween<Tween> {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : BasicTween(std::move(core)) {}

    // The tween comes from its end value (or from the present value plus it, when relative) back to the
    // present value; the target takes the from value at once.
    Tween& From(bool relative = false);

    // Any value (float, int, vectors, colours) read and written through a getter and a setter.
    template <class T>
    static Tween To(std::type_identity_t<std::function<T()>> getter,
                    std::type_identity_t<std::function<void(const T&)>> setter, const T& end,
                    float duration) {
        return Start(
            std::make_shared<detail::ValueTween<T>>(std::move(getter), std::move(setter), end, duration));
    }
    // A value from one end to the other, handed to the callback at every update.
    template <class T>
    static Tween Virtual(const T& from, const T& to, float duration,
                         std::type_identity_t<std::function<void(const T&)>> onUpdate) {
        auto core = std::make_shared<detail::ValueTween<T>>(nullptr, std::move(onUpdate), to, duration);
        core->SetStartValue(from);
        return Start(std::move(core));
    }

    // Registers a new tween with the manager and hands out its handle.
    static Tween Start(std::shared_ptr<detail::TweenCore> core);

    // Kills every tween; returns how many.
    static int KillAll(bool complete = false) { return TweenManager::Get().KillAll(complete); }
};

}  // namespace platform
