#pragma once

#include "debugger/InformationWindow.h"

namespace debugger {

// The device: its identifiers, processors, memory, system, battery and sensors.
class SystemInformationWindow : public InformationWindow {
public:
    std::string Title() const override { return "<b>System Information</b>"; }
    std::vector<InformationRow> Rows() const override;

    // "Unavailable" for a negative level, else a whole percentage ("85%").
    static std::string BatteryLevelText(float level);
};

}  // namespace debugger
