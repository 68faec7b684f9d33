#pragma once

#include "debugger/InformationWindow.h"

namespace debugger {

// The location service: its state, and the position while it runs.
class InputLocationInformationWindow : public InformationWindow {
public:
    std::string Title() const override { return "<b>Input Location Information</b>"; }
    std::vector<InformationRow> Rows() const override;

protected:
    // "Enable" and "Disable" switch it on and off.
    void DrawControls() override;
};

}  // namespace debugger
