#pragma once

#include "platform/ui/Button.h"
#include "sdk/VideoBtnBase.h"

namespace sdk {

// A screen button that plays a rewarded video and tells its listeners whether the reward was earned. It is
// bound to the video switch, so that the SDK manager sets its state as the video's readiness changes, and it
// shares its play cool-down with every screen button. Without a row it ignores states and clicks, and it
// looks its row up again before it decides whether a Condition button can show.
class UIVideoBtn : public VideoBtnBase<UIVideoBtn, platform::Button> {
public:
    void SetButtonState(BtnState state) override;
    bool CheckCanShowVideo() override;
    void OnPointerClick(platform::PointerEventData& eventData) override;

protected:
    // The row's sound, unless the row has none (-1).
    void PlayAudio() override;
    void FollowReadiness() override;
};

}  // namespace sdk
