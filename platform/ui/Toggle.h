#pragma once

#include "platform/Delegate.h"
#include "platform/ui/Selectable.h"

namespace platform {

class ToggleGroup;

// An on/off control: a click flips it, its graphic (the check mark) fades in while it is on, and
// onValueChanged reports every change. In a group, turning one on turns the others off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    enum class ToggleTransition { None, Fade };

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    ToggleGroup* group() const;
    void SetGroup(ToggleGroup* group);
    Graphic* graphic() const;
    void SetGraphic(Graphic* graphic);
    ToggleTransition toggleTransition() const { return toggleTransition_; }
    void SetToggleTransition(ToggleTransition transition) { toggleTransition_ = transition; }
    Event<void(bool)>& onValueChanged() { return onValueChanged_; }

    void OnPointerClick(PointerEventData& eventData) override;

    void OnEnable() override;
    void OnDisable() override;

    static std::vector<FieldAccessor> ObjectTreeFields();

private:
    friend class ToggleGroup;
    void Set(bool value, bool sendCallback);
    void Join(ToggleGroup* group);
    void ShowState(bool instant);

    bool isOn_ = true;
    TreeRef<ToggleGroup> group_;
    Ref<ToggleGroup> joined_;
    TreeRef<Graphic> graphic_;
    ToggleTransition toggleTransition_ = ToggleTransition::Fade;
    Event<void(bool)> onValueChanged_;
};

}  // namespace platform
