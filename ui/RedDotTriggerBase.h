#pragma once

namespace ui {

class RedDotArgsBase;

// Answers, for one kind of red dot, whether the dot should show.
class RedDotTriggerBase {
public:
    virtual ~RedDotTriggerBase() = default;
    virtual bool ShowRedDot(const RedDotArgsBase* /*args*/) { return false; }
};

}  // namespace ui
