/*
 * Sends a pointer click to the ordinary button click, to the TSonClick listeners or nowhere,
 * depending on the state, and drops those listeners when the button is destroyed.
 */
#include "sdk/VexoVideoBtn.h"

#include "platform/ComponentRegistry.h"
#include "platform/Log.h"

QUELLMOOR_COMPONENT("sdk.VexoVideoBtn", sdk::VexoVideoBtn, platform::Button)

namespace sdk {

void VexoVideoBtn::OnPointerClick(platform::PointerEventData& eventData) {
    switch (state) {
        case BtnState::Active:
            Button::OnPointerClick(eventData);
            break;
        case BtnState::ActiveNotClick:
            if (TSonClick) TSonClick->Invoke();
            break;
        case BtnState::Hide:
            break;
    }
}

void VexoVideoBtn::OnSubmit(platform::BaseEventData& eventData) {
    Button::OnSubmit(eventData);
    platform::Log::Info("VexoVideoBtn+OnSubmit");
}

// TSonClick is null from here on, so a late click must test it before Invoke.
void VexoVideoBtn::OnDestroy() {
    if (TSonClick) TSonClick->Clear();
    TSonClick.reset();
}

}  // namespace sdk
