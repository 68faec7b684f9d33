#pragma once

#include <cmath>
#include <functional>
#include <utility>

#include <glm/glm.hpp>

#include "platform/Color.h"
#include "platform/tween/TweenCore.h"

namespace platform::detail {

// How a tweened value is stored while it changes: vectors as they are, colours as four floats, integers as
// doubles rounded when they are set.
template <class T>
struct TweenValue {
    using Stored = T;
    static Stored Store(const T& value) { return value; }
    static T Load(const Stored& value) { return value; }
};

template <>
struct TweenValue<int> {
    using Stored = double;
    static Stored Store(int value) { return value; }
    // Halves go to the even neighbour.
    static int Load(double value) { return static_cast<int>(std::nearbyint(value)); }
};

template <>
struct TweenValue<Color> {
    using Stored = glm::vec4;
    static Stored Store(const Color& c) { return {c.r, c.g, c.b, c.a}; }
    static Color Load(const Stored& v) { return {v.r, v.g, v.b, v.a}; }
};

// A value read through a getter and written through a setter, from its value at the start (or a given one)
// to an end value (or by a change, when relative).
template <class T>
class ValueTween : public TweenCore {
public:
    using Traits = TweenValue<T>;
    using Stored = typename Traits::Stored;
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(Getter getter, Setter setter, const T& end, double seconds)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(Traits::Store(end)) {
        duration = seconds;
    }

    // Starts from this value instead of the target's value at the start.
    void SetStartValue(const T& start) {
        start_ = Traits::Store(start);
        hasStart_ = true;
    }

    // Swaps the ends: the target jumps to the given value (or to its value plus it) now and tweens back to
    // where it is.
    bool MakeFrom(bool fromRelative) override {
        if (started() || !getter_) return false;
        if (!target.alive()) return true;
        const Stored now = Traits::Store(getter_());
        start_ = fromRelative ? now + end_ : end_;
        end_ = now;
        hasStart_ = true;
        relative = false;
        setter_(Traits::Load(start_));
        return true;
    }

protected:
    void Startup() override {
        if (!target.alive()) return;
        if (!hasStart_) start_ = Traits::Store(getter_());
        if (relative) end_ = start_ + end_;
        change_ = end_ - start_;
    }

    void Apply(double loopPosition, int loopIndex) override {
        if (!target.alive()) return;
        const float eased = static_cast<float>(Eased(loopPosition, loopIndex));
        Stored value = start_ + change_ * eased;
        if (loopType == LoopType::Incremental) value = value + change_ * static_cast<float>(loopIndex);
        setter_(Traits::Load(value));
    }

private:
    Getter getter_;
    Setter setter_;
    Stored start_{};
    Stored end_{};
    Stored change_{};
    bool hasStart_ = false;
};

}  // namespace platform::detail
