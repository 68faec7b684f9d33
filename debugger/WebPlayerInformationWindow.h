#pragma once

#include "debugger/InformationWindow.h"

namespace debugger {

// The address the application was started from.
class WebPlayerInformationWindow : public InformationWindow {
public:
    std::string Title() const override { return "<b>Web Player Information</b>"; }
    std::vector<InformationRow> Rows() const override;
};

}  // namespace debugger
