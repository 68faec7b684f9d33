#pragma once

#include "debugger/InformationWindow.h"

namespace debugger {

// The application: its names, build flags, channel, version, platform and run state.
class EnvironmentInformationWindow : public InformationWindow {
public:
    std::string Title() const override { return "<b>Environment Information</b>"; }
    std::vector<InformationRow> Rows() const override;
};

}  // namespace debugger
