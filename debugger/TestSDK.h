#pragma once

#include <string>
#include <vector>

#include "framework/MsgDispatcher.h"
#include "platform/Behaviour.h"
#include "platform/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/TreeRef.h"

namespace platform {
struct FieldAccessor;
}

namespace debugger {

// The SDK test panel of a test scene: its buttons show and hide banners and interstitials, check and play
// rewarded videos and send a keyed report; its texts show the video result and the button status the SDK
// sends.
class TestSDK : public platform::Behaviour {
public:
    static constexpr float kVideoCheckDelay = 0.5f;

    platform::Text* canPlayVideo() const { return canPlayVideo_.get(*this); }
    platform::Text* videoButtonStatus() const { return videoButtonStatus_.get(*this); }
    platform::Text* PlayVideoBack() const { return playVideoBack_.get(*this); }
    platform::Button* BtnPlayVideo() const { return btnPlayVideo_.get(*this); }
    platform::InputField* ReportEventKey() const { return reportEventKey_.get(*this); }
    platform::InputField* ReportEventLabel() const { return reportEventLabel_.get(*this); }
    platform::InputField* ReportEventCount() const { return reportEventCount_.get(*this); }
    platform::InputField* ReportGameTimeKey() const { return reportGameTimeKey_.get(*this); }
    platform::InputField* ReportGameTime() const { return reportGameTime_.get(*this); }
    platform::InputField* ReportGameTimeLabel() const { return reportGameTimeLabel_.get(*this); }

    // Starts the SDK bridge and listens to the SDK's video button status.
    void Start() override;
    void OnDestroy() override;

    void Btn_ShowBanner(int Pos);
    void Btn_HideBanner();
    void Btn_ShowInterst();
    // The play button is clickable exactly while a video is ready.
    void Btn_CheckVideoReady();
    // Plays the video of the flag chosen in the dropdown.
    void Btn_PlayVideo(const platform::Dropdown& dropdown);
    void PlayVideCallBack(const std::string& flg, bool result);
    // "0" hides the play button, "1" shows it greyed, "2" clickable; any other status only shows it.
    void VideoButtonStatus(const framework::MsgArgs& Args);
    // The typed count that is not a whole number counts as 0.
    void Btn_ReportEvent();
    // The game-time report is gone from the SDK; the button only reads its field.
    void Btn_ReportGameTime();

    static std::vector<platform::FieldAccessor> ObjectTreeFields();

private:
    platform::Routine GetCanShowVide();
    framework::MsgDispatcher::EventHandler StatusHandler();

    platform::TreeRef<platform::Text> canPlayVideo_;
    platform::TreeRef<platform::Text> videoButtonStatus_;
    platform::TreeRef<platform::Text> playVideoBack_;
    platform::TreeRef<platform::Button> btnPlayVideo_;
    platform::TreeRef<platform::InputField> reportEventKey_;
    platform::TreeRef<platform::InputField> reportEventLabel_;
    platform::TreeRef<platform::InputField> reportEventCount_;
    platform::TreeRef<platform::InputField> reportGameTimeKey_;
    platform::TreeRef<platform::InputField> reportGameTime_;
    platform::TreeRef<platform::InputField> reportGameTimeLabel_;
};

}  // namespace debugger
