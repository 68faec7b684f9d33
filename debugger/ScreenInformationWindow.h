#pragma once

#include "debugger/InformationWindow.h"

namespace debugger {

// The screen: resolution, size, density, orientation, sleep, cursor and safe area.
class ScreenInformationWindow : public InformationWindow {
public:
    std::string Title() const override { return "<b>Screen Information</b>"; }
    std::vector<InformationRow> Rows() const override;

    // "System Setting" for -2, "Never Sleep" for -1, else the seconds.
    static std::string SleepTimeoutText(int sleepTimeout);
};

}  // namespace debugger
