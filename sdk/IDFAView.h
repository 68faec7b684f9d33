#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/ui/Button.h"
#include "sdk/IDFAState.h"

namespace platform {
struct FieldAccessor;
}

namespace sdk {

// The tracking-consent entrance's panel: it shows the one control that fits the state, looks at the state
// once a second while shown, and grants the award as soon as the player comes back with tracking allowed.
// Its template names the two buttons and the tips object by their paths under the panel.
class IDFAView : public platform::Behaviour {
public:
    static constexpr float kCheckSeconds = 1.0f;

    platform::Ref<platform::Button> btnOpenIDFA;
    platform::Ref<platform::Button> btnReceiveAward;
    platform::Ref<platform::SceneObject> objReceiveTips;
    // The game's grant of the award.
    std::function<void()> ReceiveAwardCallBack;
    IDFAState startState = IDFAState::NoIDFA;
    float nextCheckTime = 0.0f;

    void Start() override;
    void Update() override;

    void OnOpenIDFAClick();
    void OnReceiveAwardClick();
    void RefreshView();

    static std::vector<platform::FieldAccessor> ObjectTreeFields();

private:
    // The template's paths become references at the first frame.
    void ResolvePaths();

    std::string btnOpenIDFAPath_;
    std::string btnReceiveAwardPath_;
    std::string objReceiveTipsPath_;
};

}  // namespace sdk
