#pragma once

#include "platform/Behaviour.h"
#include "platform/Record.h"
#include "platform/RecordMacros.h"

namespace ui {

// On a UI rectangle: measures the screen for a notch once, records the inset for the system and, when asked,
// moves the rectangle's edges clear of it.
class AdaptiveBangs : public platform::Behaviour {
public:
    static constexpr float kNotchRatio = 2.0f;
    static constexpr float kNotchInset = 85.0f;

    bool IsNeedAdaptiveBangs = false;
    bool IsDoubleEnded = false;
    static inline float currScreenRote = 0.0f;

    QUELLMOOR_FIELDS(AdaptiveBangs, IsNeedAdaptiveBangs, IsDoubleEnded)

    void Start() override;
};

}  // namespace ui
