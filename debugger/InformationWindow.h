#pragma once

#include <string>
#include <vector>

#include "debugger/ScrollableDebuggerWindowBase.h"

namespace debugger {

// One label and value row of an information page.
struct InformationRow {
    std::string title;
    std::string content;
    friend bool operator==(const InformationRow&, const InformationRow&) = default;
};

// An information page: a bold title, then a box of rows, one per fact, read anew at every draw. Pages with
// buttons draw them at the top of the box.
class InformationWindow : public ScrollableDebuggerWindowBase {
public:
    virtual std::string Title() const = 0;
    virtual std::vector<InformationRow> Rows() const = 0;

protected:
    void OnDrawScrollableWindow() override;
    // The controls above the rows; none unless a page has some.
    virtual void DrawControls() {}
    // A row of the buttons "Enable" and "Disable", 30 high: answers +1, -1 or 0 for none pressed.
    static int DrawEnableButtons();
};

}  // namespace debugger
