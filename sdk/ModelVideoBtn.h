#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "framework/MsgDispatcher.h"
#include "platform/Behaviour.h"
#include "platform/Delegate.h"
#include "platform/Record.h"
#include "platform/Routine.h"
#include "sdk/IVexoVideoBtn.h"
#include "sdk/VideoBtnData.h"

namespace sdk {

// A video button on a clickable 3D object. Like the screen button it takes its row of the video-button
// table, keeps a click cool-down of its own and a play cool-down shared by every model button, and sends the
// video funnel's reports; it follows the video's readiness through the "VideoButtonStatus" message instead
// of being bound to the video switch.
class ModelVideoBtn : public platform::Behaviour, public IVexoVideoBtn {
public:
    using VideoBtnEvent = platform::Event<void(bool)>;
    using Listener = platform::Delegate<void(bool)>;

    static constexpr int PLAYVIDEOCD = 5;
    static constexpr int CLICKBTNCD = 1;
    static constexpr float kReportDelay = 1.0f;

    std::int32_t videoID = 0;
    bool AutoCallBtnShow = true;
    QUELLMOOR_FIELDS(ModelVideoBtn, videoID, AutoCallBtnShow)

    std::optional<VideoBtnData> videoBtnData;
    std::unique_ptr<VideoBtnEvent> BtnOnClick;
    std::unique_ptr<VideoBtnEvent> VideoPlayCallBack;
    BtnReportState btnReportState = BtnReportState::None;
    bool IsCanShowAdsVideo = true;

    // The play cool-down, shared by every model button.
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
    bool CheckCanShowVideo();
    void ResetVideoBtnData(std::int32_t id);
    // The button's click, for whatever picks the object.
    void ClickVideoBtn();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

protected:
    virtual void SetGay(bool /*isGray*/) {}
    virtual void PlayAudio();
    virtual void CustomizeReport() {}

private:
    void LookUpRow();
    bool HasRowToShow() const { return IsCanShowAdsVideo && videoBtnData.has_value(); }
    void HideObject();
    void OnVideoButtonStatus(const framework::MsgArgs& args);
    framework::MsgDispatcher::EventHandler StatusHandler();
    platform::Routine DelayReport(float seconds);
    void CreateVideoReport();
    void VideoIsReadyReport();
    void VideoCallBack(bool success);

    BtnState btnstate_ = BtnState::Hide;
};

}  // namespace sdk
