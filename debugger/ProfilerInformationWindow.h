#pragma once

#include "debugger/InformationWindow.h"

namespace debugger {

// The profiler's state and the memory figures.
class ProfilerInformationWindow : public InformationWindow {
public:
    std::string Title() const override { return "<b>Profiler Information</b>"; }
    std::vector<InformationRow> Rows() const override;
};

}  // namespace debugger
