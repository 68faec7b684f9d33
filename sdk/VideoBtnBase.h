#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/Delegate.h"
#include "platform/Record.h"
#include "platform/Routine.h"
#include "sdk/IVexoVideoBtn.h"
#include "sdk/VideoBtnData.h"

namespace sdk {

// What every video button does, whatever it lives on: it takes its row of the video-button table, shows only
// while videos are offered, keeps a click cool-down of its own and a play cool-down shared by every button of
// its class, plays the video on an accepted click of an Active button and sends the video funnel's reports.
// Self is the button class, so that each class has its own play cool-down; Host is the engine class the
// button derives from. The buttons that use it are instantiated in VideoBtnBase.cpp.
template <class Self, class Host>
class VideoBtnBase : public Host, public IVexoVideoBtn {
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
    QUELLMOOR_FIELDS(VideoBtnBase, videoID, AutoCallBtnShow)

    std::optional<VideoBtnData> videoBtnData;
    // Told on every accepted click whether the button was Active.
    std::unique_ptr<VideoBtnEvent> BtnOnClick;
    // Told the video's result: true when the reward is earned.
    std::unique_ptr<VideoBtnEvent> VideoPlayCallBack;
    BtnReportState btnReportState = BtnReportState::None;
    bool IsCanShowAdsVideo = true;

    // The play cool-down, shared by every button of the class.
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
    virtual bool CheckCanShowVideo();
    void ResetVideoBtnData(std::int32_t id);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

protected:
    // Greys the button out or back.
    virtual void SetGay(bool /*isGray*/) {}
    // The click sound: the row's sound.
    virtual void PlayAudio();
    // The success report of a button whose row has no report label.
    virtual void CustomizeReport() {}
    // From the first frame of a shown button on, follows the video's readiness.
    virtual void FollowReadiness() = 0;

    static bool VideoIsReady(bool refresh);
    void LookUpRow();
    bool HasRowToShow() const { return IsCanShowAdsVideo && videoBtnData.has_value(); }
    void HideObject();
    // The click once the button has let it through: the sound, the cool-downs, the click report and
    // listeners, then ordinaryClick (when set), then the video when the button is Active.
    void AcceptClick(const std::function<void()>& ordinaryClick);

    BtnState btnstate_ = BtnState::Hide;

private:
    platform::Routine DelayReport(float seconds);
    void CreateVideoReport();
    void VideoIsReadyReport();
    void VideoCallBack(bool success);
};

}  // namespace sdk
