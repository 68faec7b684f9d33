/*
 * Tweens a target's scale in answer to the pointer. Enter and exit go through OnHover, down and up
 * through OnPress, and both hand their goal to ScaleTo; a repeating button skips the press tweens
 * and pulses on each "OnHold" message instead. Every handler calls Setup first, because the target
 * and its resting scale are only known after that.
 */
#include "ui/ButtonScale.h"

#include "platform/ComponentRegistry.h"
#include "platform/ObjectPath.h"
#include "platform/SceneObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"

namespace ui {
namespace {

// Initializing this constant performs the registration; its value is not read.
[[maybe_unused]] const bool registered = platform::RegisterComponent<ButtonScale, platform::Behaviour>(
    "ui.ButtonScale", ButtonScale::ObjectTreeFields());

}  // namespace

std::vector<platform::FieldAccessor> ButtonScale::ObjectTreeFields() {
    using platform::MemberField;
    return {platform::PropertyField<std::string, ButtonScale>(
                "tweenTarget",
                [](const ButtonScale& b) {
                    // Until Setup resolves it, the path is answered as it was stored. Setup clears
                    // it, and from then on it is derived from the current target.
                    if (!b.tweenTargetPath_.empty() || !b.tweenTarget) return b.tweenTargetPath_;
                    return platform::ObjectPath::Between(b.transform(), *b.tweenTarget);
                },
                [](ButtonScale& b, const std::string& path) {
                    b.tweenTarget.Reset();
                    b.tweenTargetPath_ = path;
                }),
            MemberField<ButtonScale>("showHover", &ButtonScale::showHover),
            MemberField<ButtonScale>("hoverScale", &ButtonScale::hoverScale),
            MemberField<ButtonScale>("hoverDuration", &ButtonScale::hoverDuration),
            MemberField<ButtonScale>("showPressed", &ButtonScale::showPressed),
            MemberField<ButtonScale>("pressedScale", &ButtonScale::pressedScale),
            MemberField<ButtonScale>("pressedDuration", &ButtonScale::pressedDuration),
            MemberField<ButtonScale>("IsRepeating", &ButtonScale::IsRepeating)};
}

void ButtonScale::Awake() {
    RegisterMessageHandler("OnHold", [this](const std::string&) { OnHold(); });
}

void ButtonScale::Setup() {
    // The resting scale may be taken only once: a later reading could catch the target in
    // mid-tween and make a hovered or pressed size the new base.
    if (isStarted) return;
    isStarted = true;
    if (!tweenTargetPath_.empty()) tweenTarget = platform::ObjectPath::Resolve(transform(), tweenTargetPath_);
    tweenTargetPath_.clear();
    // With no path, or one that leads nowhere, the button scales itself.
    if (!tweenTarget) tweenTarget = &transform();
    baseScale = tweenTarget->localScale();
}

void ButtonScale::OnPointerEnter(platform::PointerEventData& /*eventData*/) {
    OnHover(true);
}

void ButtonScale::OnPointerExit(platform::PointerEventData& /*eventData*/) {
    OnHover(false);
}

void ButtonScale::OnPointerDown(platform::PointerEventData& /*eventData*/) {
    // Comes before OnPress, which reads the showPressed set here: a control that is not
    // interactable gets no press tween.
    RefreshInteractable();
    if (!IsRepeating) OnPress(true);
}

void ButtonScale::OnPointerUp(platform::PointerEventData& /*eventData*/) {
    if (!IsRepeating) OnPress(false);
}

void ButtonScale::OnHover(bool over) {
    Setup();
    // While pressed, entering or leaving starts no tween, so the pressed size holds until
    // OnPress(false) chooses the next one.
    if (!enabled() || !showHover || isPressed) return;
    // A base of 2 with a hoverScale of 1.1 on each axis tweens to 2.2; leaving returns to 2.
    ScaleTo(over ? baseScale * hoverScale : baseScale, hoverDuration);
}

void ButtonScale::RefreshInteractable() {
    Setup();
    const platform::Selectable* control = GetComponent<platform::Button>();
    if (!control) control = GetComponent<platform::Selectable>();
    // Overwrites the configured showPressed whenever a control exists; without one the configured
    // value stands.
    if (control) showPressed = control->interactable();
}

void ButtonScale::OnPress(bool pressed) {
    Setup();
    // Recorded before the early return, so OnHover knows the state even when press tweens are off.
    isPressed = pressed;
    if (!enabled() || !showPressed) return;
    glm::vec3 goal = baseScale;
    if (pressed) {
        goal = baseScale * pressedScale;
    } else if (const auto* events = platform::EventSystem::current();
               events && events->currentSelectedGameObject() == &gameObject()) {
        goal = baseScale * hoverScale;
    }
    ScaleTo(goal, pressedDuration);
}

void ButtonScale::OnHold() {
    Setup();
    // Holds that arrive during a pulse are dropped. canPulse returns only after both halves, that
    // is, after twice kPulseStepSeconds.
    if (!IsRepeating || !canPulse) return;
    canPulse = false;
    // The tween can outlast the component, so its callbacks test this reference before touching
    // anything.
    platform::Ref<ButtonScale> self(this);
    platform::DOScale(*tweenTarget, pressedScale, kPulseStepSeconds)
        .SetEase(platform::Ease::InOutQuad)
        .OnComplete([self] {
            if (!self || !self->tweenTarget) return;
            platform::DOScale(*self->tweenTarget, self->hoverScale, kPulseStepSeconds)
                .SetEase(platform::Ease::InOutQuad)
                .OnComplete([self] {
                    if (self) self->canPulse = true;
                });
        });
}

void ButtonScale::ScaleTo(const glm::vec3& goal, float duration) {
    if (tweenTarget) platform::DOScale(*tweenTarget, goal, duration).SetEase(platform::Ease::InOutQuad);
}

}  // namespace ui
