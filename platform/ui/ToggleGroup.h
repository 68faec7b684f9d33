#pragma once

#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"

namespace platform {

class Toggle;
struct FieldAccessor;

// At most one of its toggles is on; unless switching off is allowed, exactly one.
class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff_ = value; }

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Turns every other toggle off (reporting the change when sendCallback is set).
    void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // Without switching off, one toggle is turned on when none is, and only the first of several stays on.
    void EnsureValidState();

    void Start() override { EnsureValidState(); }

    static std::vector<FieldAccessor> ObjectTreeFields();

private:
    std::vector<Toggle*> Toggles() const;

    bool allowSwitchOff_ = false;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace platform
