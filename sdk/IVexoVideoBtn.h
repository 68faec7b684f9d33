#pragma once

namespace sdk {

enum class BtnState { Hide = 0, ActiveNotClick = 1, Active = 2 };

// What a video button offers the SDK manager, which puts every button bound to the video switch into the
// state that the video's readiness gives.
class IVexoVideoBtn {
public:
    virtual ~IVexoVideoBtn() = default;
    virtual void SetButtonState(BtnState state) = 0;
    virtual void VideoBtnShow(bool show) = 0;
};

}  // namespace sdk
