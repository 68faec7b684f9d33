#pragma once

#include "ui/RedDotTriggerBase.h"

namespace debugger {

// The red-dot demo's first kind: shown once the test controller's first counter reaches 6.
class RedDotTest1Trigger : public ui::RedDotTriggerBase {
public:
    static constexpr int kThreshold = 6;
    bool ShowRedDot(const ui::RedDotArgsBase* args) override;
};

}  // namespace debugger
