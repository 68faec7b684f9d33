#pragma once

#include "debugger/InformationWindow.h"

namespace debugger {

// The compass: on or off, and its readings while on.
class InputCompassInformationWindow : public InformationWindow {
public:
    std::string Title() const override { return "<b>Input Compass Information</b>"; }
    std::vector<InformationRow> Rows() const override;

protected:
    // "Enable" and "Disable" switch it on and off.
    void DrawControls() override;
};

}  // namespace debugger
