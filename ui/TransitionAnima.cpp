#include "ui/TransitionAnima.h"

#include "platform/ComponentRegistry.h"
#include "platform/SceneObject.h"
#include "platform/tween/GraphicTweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

QUELLMOOR_COMPONENT("ui.TransitionAnima", ui::TransitionAnima, platform::Behaviour)

namespace ui {

using platform::Color;

namespace {

// Both colours are black and differ in alpha alone, so the tween changes opacity without passing
// through grey.
const Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
const Color kClear{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace

TransitionAnima& TransitionAnima::I() {
    // The Ref is tested on each call, so an empty one leads to a new curtain being built.
    if (instance_) return *instance_;
    return Build();
}

TransitionAnima& TransitionAnima::Build() {
    auto* root = platform::SceneObject::Create("TransitionAnimaView", nullptr,
                                               std::make_unique<platform::RectTransform>());
    root->DontDestroyOnLoad();
    auto* canvas = root->AddComponent<platform::Canvas>();
    canvas->SetRenderMode(platform::Canvas::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(kSortingOrder);
    canvas->SetSortingLayerName(kSortingLayer);
    auto* self = root->AddComponent<TransitionAnima>();

    auto* curtain =
        platform::SceneObject::Create("imgObj", nullptr, std::make_unique<platform::RectTransform>());
    auto& rect = static_cast<platform::RectTransform&>(curtain->transform());
    rect.SetParent(&root->transform(), false);
    // Set after parenting, so that scale, position and size are relative to the canvas root.
    rect.SetLocalScale(glm::vec3(1.0f));
    rect.SetAnchoredPosition(glm::vec2(0.0f));
    rect.SetSizeDelta(glm::vec2(kCurtainSize));
    self->raycaster_ = curtain->AddComponent<platform::GraphicRaycaster>();
    self->image_ = curtain->AddComponent<platform::Image>();
    self->image_->SetColor(kClear);

    instance_ = self;
    // A new curtain is transparent. Were type_ still Hide from an earlier one, the next Hide would
    // call back at once without darkening the screen.
    type_ = TransitionAnimaType::None;
    return *self;
}

void TransitionAnima::Hide(OverCallBack overCallBack) {
    if (type_ == TransitionAnimaType::Hide) {
        if (overCallBack) overCallBack();
        return;
    }
    // Recorded before the fade begins, so a second Hide during the half second takes the early
    // return above.
    type_ = TransitionAnimaType::Hide;
    Fade(false, std::move(overCallBack));
}

void TransitionAnima::Show(OverCallBack overCallBack) {
    if (type_ == TransitionAnimaType::Show) {
        if (overCallBack) overCallBack();
        return;
    }
    type_ = TransitionAnimaType::Show;
    Fade(true, std::move(overCallBack));
}

void TransitionAnima::Fade(bool isShow, OverCallBack overCallBack) {
    if (!image_) return;
    // Blocking starts before the tween in both directions, so presses are held off while the
    // picture is changing.
    SetBlocking(true);
    // Each fade starts from its full opposite colour, whatever the image showed before: a Show
    // starts at alpha 1 and ends at 0.
    image_->SetColor(isShow ? kBlack : kClear);
    // The completion handler holds a Ref rather than the bare this, so it can test whether the
    // curtain is still there when the tween ends.
    platform::Ref<TransitionAnima> self(this);
    platform::DOColor(*image_, isShow ? kClear : kBlack, kFadeSeconds)
        .SetUpdate(true)
        .OnComplete([self, isShow, overCallBack = std::move(overCallBack)] {
            // The callback runs before the curtain lets input through again, and it runs even if
            // self has become empty.
            if (overCallBack) overCallBack();
            if (isShow && self) self->SetBlocking(false);
        });
}

// Image and raycaster are switched together, so the curtain is neither drawn nor hit once
// released.
void TransitionAnima::SetBlocking(bool blocking) {
    if (image_) image_->SetEnabled(blocking);
    if (raycaster_) raycaster_->SetEnabled(blocking);
}

}  // namespace ui
