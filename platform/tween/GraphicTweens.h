#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "platform/Color.h"
#include "platform/Object.h"
#include "platform/Ref.h"
#include "platform/tween/Tween.h"

namespace platform {

// Tweens of anything with a colour (color() and SetColor), an alpha (alpha() and SetAlpha, a canvas group
// say) or a fill amount (fillAmount() and SetFillAmount, a filled image). A scene component is watched
// through a Ref and the tween dies with it; anything else is held by a shared pointer and watched through it.
template <class G>
concept ColorTweenable = requires(G& g, const Color& c) {
    { g.color() } -> std::convertible_to<Color>;
    g.SetColor(c);
};

template <class G>
concept AlphaTweenable = requires(G& g, float a) {
    { g.alpha() } -> std::convertible_to<float>;
    g.SetAlpha(a);
};

template <class G>
concept FillTweenable = requires(G& g, float f) {
    { g.fillAmount() } -> std::convertible_to<float>;
    g.SetFillAmount(f);
};

namespace detail {

// How a tween reaches a graphic-like target, and what it watches of it.
template <class G>
struct Reach {
    std::function<G*()> get;
    TweenTarget target;
};

template <class G>
requires std::derived_from<G, Object> Reach<G> ReachObject(G& g) {
    Ref<G> ref(&g);
    TweenTarget t;
    t.key = static_cast<const Object*>(&g);
    t.object = Ref<Object>(&g);
    t.watchesObject = true;
    return {[ref] { return ref.get(); }, std::move(t)};
}

template <class G>
Reach<G> ReachShared(const std::shared_ptr<G>& g) {
    std::weak_ptr<G> weak = g;
    TweenTarget t;
    if constexpr (std::derived_from<G, Object>) {
        t.key = static_cast<const Object*>(g.get());
    } else {
        t.key = g.get();
    }
    t.shared = std::static_pointer_cast<const void>(g);
    t.watchesShared = true;
    return {[weak] { return weak.lock().get(); }, std::move(t)};
}

template <class T, class G>
Tween StartReached(Reach<G> reach, std::function<T()> get, std::function<void(const T&)> set, const T& end,
                   float duration) {
    auto core = std::make_shared<ValueTween<T>>(std::move(get), std::move(set), end, duration);
    core->target = std::move(reach.target);
    return Tween::Start(std::move(core));
}

template <class G>
Tween ColorTween(Reach<G> reach, const Color& end, float duration) {
    auto get = reach.get;
    return StartReached<Color>(
        std::move(reach), [get] { return Color(get()->color()); },
        [get](const Color& c) { get()->SetColor(c); }, end, duration);
}

template <class G>
Tween FadeTween(Reach<G> reach, float end, float duration) {
    auto get = reach.get;
    if constexpr (AlphaTweenable<G>) {
        return StartReached<float>(
            std::move(reach), [get] { return static_cast<float>(get()->alpha()); },
            [get](const float& v) { get()->SetAlpha(v); }, end, duration);
    } else {
        return StartReached<float>(
            std::move(reach), [get] { return Color(get()->color()).a; },
            [get](const float& v) {
                Color c = get()->color();
                c.a = v;
                get()->SetColor(c);
            },
            end, duration);
    }
}

template <class G>
Tween FillTween(Reach<G> reach, float end, float duration) {
    auto get = reach.get;
    return StartReached<float>(
        std::move(reach), [get] { return static_cast<float>(get()->fillAmount()); },
        [get](const float& v) { get()->SetFillAmount(v); }, end, duration);
}

}  // namespace detail

template <ColorTweenable G>
requires std::derived_from<G, Object> Tween DOColor(G& target, const Color& end, float duration) {
    return detail::ColorTween(detail::ReachObject(target), end, duration);
}
template <ColorTweenable G>
Tween DOColor(const std::shared_ptr<G>& target, const Color& end, float duration) {
    return detail::ColorTween(detail::ReachShared(target), end, duration);
}

// The alpha of a canvas group, or the alpha of a colour.
template <class G>
requires(AlphaTweenable<G> || ColorTweenable<G>) && std::derived_from<G, Object> Tween
    DOFade(G& target, float end, float duration) {
    return detail::FadeTween(detail::ReachObject(target), end, duration);
}
template <class G>
requires AlphaTweenable<G> || ColorTweenable<G> Tween DOFade(const std::shared_ptr<G>& target, float end,
                                                             float duration) {
    return detail::FadeTween(detail::ReachShared(target), end, duration);
}

template <FillTweenable G>
requires std::derived_from<G, Object> Tween DOFillAmount(G& target, float end, float duration) {
    return detail::FillTween(detail::ReachObject(target), end, duration);
}

// Kills the tweens of a shared target such as a material; returns how many.
template <class G>
int DOKill(const std::shared_ptr<G>& target, bool complete = false) {
    if constexpr (std::derived_from<G, Object>) {
        return TweenManager::Get().KillTarget(static_cast<const Object*>(target.get()), complete);
    } else {
        return TweenManager::Get().KillTarget(target.get(), complete);
    }
}

}  // namespace platform
