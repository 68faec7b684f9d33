#pragma once

#include "debugger/InformationWindow.h"

namespace debugger {

// The mouse, the keys, typed text and the input method.
class InputSummaryInformationWindow : public InformationWindow {
public:
    std::string Title() const override { return "<b>Input Summary Information</b>"; }
    std::vector<InformationRow> Rows() const override;
};

}  // namespace debugger
