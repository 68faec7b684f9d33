#pragma once

namespace ui {

// Base of the optional arguments handed to red-dot triggers with a notification.
class RedDotArgsBase {
public:
    virtual ~RedDotArgsBase() = default;
};

}  // namespace ui
