#pragma once

#include "debugger/ScrollableDebuggerWindowBase.h"

namespace debugger {

// A page kept for operations still to come: it says so.
class OperationsWindow : public ScrollableDebuggerWindowBase {
protected:
    void OnDrawScrollableWindow() override;
};

}  // namespace debugger
