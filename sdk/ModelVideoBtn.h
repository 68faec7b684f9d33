#pragma once

#include "framework/MsgDispatcher.h"
#include "platform/Behaviour.h"
#include "sdk/VideoBtnBase.h"

namespace sdk {

// A video button on a clickable 3D object, with a play cool-down of its own apart from the screen buttons'.
// It follows the video's readiness through the "VideoButtonStatus" message instead of being bound to the
// video switch, and it ignores clicks while videos are not offered.
class ModelVideoBtn : public VideoBtnBase<ModelVideoBtn, platform::Behaviour> {
public:
    // Whether a press on the object's collider clicks the button.
    bool UseThisMousDwon = true;
    QUELLMOOR_FIELDS(ModelVideoBtn, videoID, AutoCallBtnShow, UseThisMousDwon)

    // The button's click, for whatever picks the object.
    void ClickVideoBtn();

    void OnMouseDown() override;
    void OnDestroy() override;

protected:
    void FollowReadiness() override;

private:
    void OnVideoButtonStatus(const framework::MsgArgs& args);
    framework::MsgDispatcher::EventHandler StatusHandler();
};

}  // namespace sdk
