/*
 * Applies the one-on rule by calling Set on the registered toggles, while Set itself calls back
 * into NotifyToggleOn and AnyTogglesOn. toggles_ stays in joining order, which decides which
 * toggle counts as first. Loops that switch toggles run over the copy made by Toggles, since a
 * callback may register or unregister toggles meanwhile.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"
#include "platform/ui/UIFields.h"

namespace platform {

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> result;
    for (const auto& t : toggles_)
        if (Toggle* toggle = t.get()) result.push_back(toggle);
    return result;
}

// A second registration is ignored, as SetGroup may join the same group again.
void ToggleGroup::RegisterToggle(Toggle& toggle) {
    if (std::none_of(toggles_.begin(), toggles_.end(),
                     [&](const Ref<Toggle>& t) { return t.get() == &toggle; }))
        toggles_.push_back(Ref<Toggle>(&toggle));
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    for (Toggle* other : Toggles()) {
        if (other == &toggle) continue;
        other->Set(false, sendCallback);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    const auto toggles = Toggles();
    return std::any_of(toggles.begin(), toggles.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : Toggles())
        if (t->isOn()) on.push_back(t);
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    const auto on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool allowed = allowSwitchOff_;
    // Allowed for the length of the loop; otherwise the last toggle's Set(false) would find none
    // on and turn itself back on.
    allowSwitchOff_ = true;
    for (Toggle* t : Toggles()) t->Set(false, sendCallback);
    allowSwitchOff_ = allowed;
}

// With toggles A, B and C registered in that order and B and C on, B stays on and C is turned off.
void ToggleGroup::EnsureValidState() {
    const auto toggles = Toggles();
    if (!allowSwitchOff_ && !AnyTogglesOn() && !toggles.empty()) {
        toggles.front()->SetIsOn(true);
        NotifyToggleOn(*toggles.front());
    }
    const auto on = ActiveToggles();
    if (on.size() > 1) NotifyToggleOn(*on.front());
}

std::vector<FieldAccessor> ToggleGroup::ObjectTreeFields() {
    return {QUELLMOOR_PROPERTY(ToggleGroup, bool, allowSwitchOff, SetAllowSwitchOff)};
}

}  // namespace platform

QUELLMOOR_UI_COMPONENT("Platform.ToggleGroup", platform::ToggleGroup, platform::Behaviour)
