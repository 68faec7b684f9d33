/*
 * Keeps an on/off value in step with a group and a check mark. Clicks and SetIsOn meet in Set,
 * which stores the value, lets the joined group switch the others off or hold the last one on,
 * then fades the graphic and reports. group_ is the group the toggle is configured with and
 * joined_ the one it is registered with; Join brings the two together while the toggle is active.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/EventData.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UIFields.h"

namespace platform {

QUELLMOOR_JSON_ENUM(Toggle::ToggleTransition,
                    {{Toggle::ToggleTransition::None, "None"}, {Toggle::ToggleTransition::Fade, "Fade"}})

ToggleGroup* Toggle::group() const {
    return group_.get(*this);
}

Graphic* Toggle::graphic() const {
    return graphic_.get(*this);
}

void Toggle::Set(bool value, bool sendCallback) {
    if (isOn_ == value) return;
    // Stored before the group is told: each toggle that is switched off in turn asks AnyTogglesOn
    // and must find this one on, or it would turn itself back on.
    isOn_ = value;
    ToggleGroup* g = joined_.get();
    if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        // A group that may not be empty keeps the last one on.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
            isOn_ = true;
            g->NotifyToggleOn(*this, sendCallback);
        }
    }
    ShowState(toggleTransition_ == ToggleTransition::None);
    if (sendCallback) onValueChanged_.Invoke(isOn_);
}

void Toggle::ShowState(bool instant) {
    if (Graphic* g = graphic()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_.Set(graphic);
    ShowState(true);
}

void Toggle::SetGroup(ToggleGroup* group) {
    group_.Set(group);
    if (isActiveAndEnabled()) Join(group);
}

void Toggle::Join(ToggleGroup* group) {
    if (ToggleGroup* old = joined_.get(); old && old != group) old->UnregisterToggle(*this);
    joined_ = group;
    if (!group) return;
    group->RegisterToggle(*this);
    // A toggle that arrives on wins: those already on in the group are turned off, with their
    // callbacks.
    if (isOn_) group->NotifyToggleOn(*this);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    Join(group());
    ShowState(true);
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = joined_.get()) g->UnregisterToggle(*this);
    joined_.Reset();
    Selectable::OnDisable();
}

// A loaded isOn skips Set, so no callback, fade or group rule runs at that point; OnEnable catches
// up through Join and ShowState.
std::vector<FieldAccessor> Toggle::ObjectTreeFields() {
    return {PropertyField<bool, Toggle>(
                "isOn", [](const Toggle& t) { return t.isOn_; }, [](Toggle& t, bool v) { t.isOn_ = v; }),
            QUELLMOOR_PROPERTY(Toggle, ToggleTransition, toggleTransition, SetToggleTransition),
            QUELLMOOR_TREE_REF(Toggle, group, group_), QUELLMOOR_TREE_REF(Toggle, graphic, graphic_)};
}

}  // namespace platform

QUELLMOOR_UI_COMPONENT("Platform.Toggle", platform::Toggle, platform::Selectable)
