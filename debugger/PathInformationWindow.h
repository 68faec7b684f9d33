/*
 * Declares a page that supplies just its title and rows and leaves the drawing to its base class.
 */
#pragma once

#include "debugger/InformationWindow.h"

namespace debugger {

// The application's folders.
class PathInformationWindow : public InformationWindow {
public:
    std::string Title() const override { return "<b>Path Information</b>"; }
    std::vector<InformationRow> Rows() const override;
};

}  // namespace debugger
