#pragma once

#include <functional>

#include "platform/Behaviour.h"
#include "platform/Ref.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"

namespace ui {

enum class TransitionAnimaType { None = 0, Show = 1, Hide = 2 };

// A full-screen black curtain above everything, on its own overlay canvas that survives scene loads: Hide
// lowers it (to black) before a scene change, Show raises it again. While it is down it swallows every press.
class TransitionAnima : public platform::Behaviour {
public:
    using OverCallBack = std::function<void()>;

    static constexpr int kSortingOrder = 9999;
    // The topmost sorting layer, so that the curtain also covers windows on layers above "Default".
    static constexpr const char* kSortingLayer = "Top";
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kCurtainSize = 4000.0f;

    // The curtain of the process, built when there is none.
    static TransitionAnima& I();
    static TransitionAnimaType type() { return type_; }

    // Transparent to black; at once when the curtain is already lowered or lowering.
    void Hide(OverCallBack overCallBack);
    // Black to transparent; at once when it is already raised or rising.
    void Show(OverCallBack overCallBack);

    platform::Image* image() const { return image_.get(); }
    platform::GraphicRaycaster* raycaster() const { return raycaster_.get(); }

private:
    static TransitionAnima& Build();
    void Fade(bool isShow, OverCallBack overCallBack);
    void SetBlocking(bool blocking);

    platform::Ref<platform::Image> image_;
    platform::Ref<platform::GraphicRaycaster> raycaster_;

    static inline platform::Ref<TransitionAnima> instance_;
    static inline TransitionAnimaType type_ = TransitionAnimaType::None;
};

}  // namespace ui
