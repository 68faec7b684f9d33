#pragma once

#include "debugger/InformationWindow.h"

namespace debugger {

// The graphics device and what it supports.
class GraphicsInformationWindow : public InformationWindow {
public:
    std::string Title() const override { return "<b>Graphics Information</b>"; }
    std::vector<InformationRow> Rows() const override;
};

}  // namespace debugger
