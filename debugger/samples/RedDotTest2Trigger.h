#pragma once

#include "ui/RedDotTriggerBase.h"

namespace debugger {

// The red-dot demo's second kind: shown once the test controller's second counter reaches 3.
class RedDotTest2Trigger : public ui::RedDotTriggerBase {
public:
    static constexpr int kThreshold = 3;
    bool ShowRedDot(const ui::RedDotArgsBase* args) override;
};

}  // namespace debugger
