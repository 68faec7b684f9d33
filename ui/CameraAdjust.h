#pragma once

#include "platform/Behaviour.h"
#include "platform/Record.h"
#include "platform/RecordMacros.h"

namespace ui {

// On a camera: widens the view once for a screen taller than the design size, so that the design's width
// stays in view.
class CameraAdjust : public platform::Behaviour {
public:
    int ManualWidth = 720;
    int ManualHeight = 1280;

    QUELLMOOR_FIELDS(CameraAdjust, ManualWidth, ManualHeight)

    void Start() override;

    // The view's growth factor for a screen of that size.
    float Factor(int screenWidth, int screenHeight) const;
};

}  // namespace ui
