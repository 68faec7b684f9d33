#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/Delegate.h"
#include "platform/Record.h"
#include "platform/Routine.h"
#include "platform/ui/Button.h"
#include "sdk/IVexoVideoBtn.h"
#include "sdk/VideoBtnData.h"

namespace sdk {

// A screen button that plays a rewarded video and tells its listeners whether the reward was earned. It takes
// its settings from its row of the video-button table, shows only while videos are offered, follows the
// video's readiness through the SDK manager, keeps a click cool-down of its own and a play cool-down shared
// by every screen button, and sends the video funnel's reports.
class UIVideoBtn : public platform::Button, public IVexoVideoBtn {
public:
    using VideoBtnEvent = platform::Event<void(bool)>;
    using Listener = platform::Delegate<void(bool)>;

    static constexpr int PLAYVIDEOCD = 5;
    static constexpr int CLICKBTNCD = 1;
    static constexpr float kReportDelay = 1.0f;

    // The table row; set on the template.
    std::int32_t videoID = 0;
    // Send the shown report each time the button is enabled.
    bool AutoCallBtnShow = true;
    QUELLMOOR_FIELDS(UIVideoBtn, videoID, AutoCallBtnShow)

    std::optional<VideoBtnData> videoBtnData;
    // Told on every accepted click whether the button was Active.
    std::unique_ptr<VideoBtnEvent> BtnOnClick;
    // Told the video's result: true when the reward is earned.
    std::unique_ptr<VideoBtnEvent> VideoPlayCallBack;
    BtnReportState btnReportState = BtnReportState::None;
    bool IsCanShowAdsVideo = true;

    // The play cool-down, shared by every screen button.
    static inline bool m_isPlayVideo = false;
    static inline float m_PlayVideoTimer = 0.0f;
    bool m_isClickVideo = false;
    float m_ClickVideoTimer = 0.0f;

    BtnState btnstate() const { return btnstate_; }
    void set_btnstate(BtnState state) { btnstate_ = state; }

    void AddVideoPlayCallBack(Listener listener);
    void AddVideoBtnEvent(Listener listener);
    void RemoveVideoBtnListeners();
    void SetButtonState(BtnState state) override;
    void VideoBtnShow(bool IsAvailable) override;
    // For a Condition button: shows it when a video is ready, hides it when not; true when it can be clicked.
    bool CheckCanShowVideo();
    void ResetVideoBtnData(std::int32_t id);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnPointerClick(platform::PointerEventData& eventData) override;

protected:
    // Greys the button out or back.
    virtual void SetGay(bool /*isGray*/) {}
    virtual void PlayAudio();
    // The success report of a button whose row has no report label.
    virtual void CustomizeReport() {}

private:
    void LookUpRow();
    bool HasRowToShow() const { return IsCanShowAdsVideo && videoBtnData.has_value(); }
    void HideObject();
    platform::Routine DelayReport(float seconds);
    void CreateVideoReport();
    void VideoIsReadyReport();
    void VideoCallBack(bool success);

    BtnState btnstate_ = BtnState::Hide;
};

}  // namespace sdk
