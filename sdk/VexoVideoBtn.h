#pragma once

#include <memory>

#include "platform/Delegate.h"
#include "platform/ui/Button.h"
#include "sdk/IVexoVideoBtn.h"

namespace sdk {

// A plain two-state button for screens that handle the video themselves: a click while Active is an ordinary
// click, a click while ActiveNotClick tells TSonClick instead (to say that no video is ready), and a hidden
// button does nothing. A submit is the ordinary one, whatever the state.
class VexoVideoBtn : public platform::Button {
public:
    using ClickEvent = platform::Event<void()>;

    BtnState state = BtnState::Active;
    std::unique_ptr<ClickEvent> TSonClick = std::make_unique<ClickEvent>();

    void SetButtonState(BtnState newState) { state = newState; }

    void OnPointerClick(platform::PointerEventData& eventData) override;
    // The ordinary submit, written to the log.
    void OnSubmit(platform::BaseEventData& eventData) override;
    void OnDestroy() override;
};

}  // namespace sdk
