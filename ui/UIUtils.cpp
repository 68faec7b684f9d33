/*
 * Turns an animation code into fade or scale tweens on one object, then suspends the coroutine for
 * the tweens' duration. The "in" animations first put the object into its hidden state.
 */
#include "ui/UIUtils.h"

#include "framework/CLog.h"
#include "platform/tween/GraphicTweens.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace ui {

using platform::Ease;

namespace {

void Fade(platform::SceneObject& target, bool in, float time) {
    // A group on the target replaces the per-graphic fades, so the children's own alphas stay
    // untouched.
    if (auto* group = target.GetComponent<platform::CanvasGroup>()) {
        framework::CLog::LogCode("[" + target.name() + "]上有CanvasGroup组件，淡入淡出以CanvasGroup为准");
        // Forces the starting end: fading out a group at 0.4 jumps to 1 first, then runs to 0.
        group->SetAlpha(in ? 0.0f : 1.0f);
        platform::DOFade(*group, in ? 1.0f : 0.0f, time);
        return;
    }
    for (platform::Graphic* graphic : target.GetComponentsInChildren<platform::Graphic>()) {
        if (!in) {
            platform::DOFade(*graphic, 0.0f, time);
            continue;
        }
        platform::Color colour = graphic->color();
        // Read before the alpha is zeroed, because it is the tween's goal: 0.6 drops to 0 and
        // climbs back to 0.6.
        const float alpha = colour.a;
        colour.a = 0.0f;
        graphic->SetColor(colour);
        platform::DOFade(*graphic, alpha, time);
    }
}

}  // namespace

platform::Routine UIUtils::ObjectAnim(platform::Ref<platform::SceneObject> target, EUIAnim anim, float time) {
    if (!target) co_return;
    switch (anim) {
        case EUIAnim::FadeIn:
        case EUIAnim::FadeOut:
            Fade(*target, anim == EUIAnim::FadeIn, time);
            break;
        case EUIAnim::ScaleIn: {
            platform::Transform& transform = target->transform();
            // Saved before zeroing for the same reason: a scale of (2, 2, 1) grows from 0 back to
            // (2, 2, 1).
            const glm::vec3 scale = transform.localScale();
            transform.SetLocalScale(glm::vec3(0.0f));
            platform::DOScale(transform, scale, time).SetEase(Ease::OutBack);
            break;
        }
        case EUIAnim::ScaleOut:
            platform::DOScale(target->transform(), glm::vec3(0.0f), time).SetEase(Ease::InBack);
            break;
        default:
            co_return;
    }
    co_await platform::WaitForSeconds{time};
}

}  // namespace ui
