#pragma once

#include "debugger/InformationWindow.h"

namespace debugger {

// The touch screen and the fingers on it.
class InputTouchInformationWindow : public InformationWindow {
public:
    std::string Title() const override { return "<b>Input Touch Information</b>"; }
    std::vector<InformationRow> Rows() const override;
};

}  // namespace debugger
