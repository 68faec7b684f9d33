#pragma once

#include "debugger/InformationWindow.h"

namespace debugger {

// The engine's clocks and frame counts.
class TimeInformationWindow : public InformationWindow {
public:
    std::string Title() const override { return "<b>Time Information</b>"; }
    std::vector<InformationRow> Rows() const override;

    // The scale, then "Pause" at 0 or less, "Slower" below 1, "Faster" above 1, else "Normal".
    static std::string TimeScaleText(float timeScale);
};

}  // namespace debugger
