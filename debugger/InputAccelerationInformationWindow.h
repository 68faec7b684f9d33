#pragma once

#include "debugger/InformationWindow.h"

namespace debugger {

// The accelerometer's reading and the readings of the last frame.
class InputAccelerationInformationWindow : public InformationWindow {
public:
    std::string Title() const override { return "<b>Input Acceleration Information</b>"; }
    std::vector<InformationRow> Rows() const override;
};

}  // namespace debugger
