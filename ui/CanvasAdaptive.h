#pragma once

#include "platform/Behaviour.h"
#include "platform/Record.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ui/RatioFitter.h"
#include "platform/ui/CanvasScaler.h"

namespace ui {

// On the UI canvas: lets the screen's width or its height drive the UI's scaling, whichever keeps a portrait
// design inside the screen, records the orientation for the rest of the system and follows changes of the
// screen's ratio.
class CanvasAdaptive : public platform::Behaviour {
public:
    platform::Ref<platform::RatioFitter> aspect;
    platform::Ref<platform::CanvasScaler> canvas;
    float AspectWhRatio = 0.0f;
    float whRatioConst = 0.0f;
    float widthControlsHeightFactor = 0.0f;
    float heightControlsWidthFactor = 1.0f;
    bool isHeightCtrWidthFixedWidth = true;

    QUELLMOOR_FIELDS(CanvasAdaptive, widthControlsHeightFactor, heightControlsWidthFactor,
                     isHeightCtrWidthFixedWidth)

    void Awake() override;
    void Update() override;

    void Adapt();

private:
    static float ScreenRatio();
    platform::Routine LogDesignResolution();
};

}  // namespace ui
