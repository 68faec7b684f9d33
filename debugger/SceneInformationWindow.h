#pragma once

#include "debugger/InformationWindow.h"

namespace debugger {

// The loaded scenes and the active one.
class SceneInformationWindow : public InformationWindow {
public:
    std::string Title() const override { return "<b>Scene Information</b>"; }
    std::vector<InformationRow> Rows() const override;
};

}  // namespace debugger
