#pragma once

namespace framework {

// Base of the framework's event-argument records; Clear resets a record for reuse.
class GameFrameworkEventArgs {
public:
    virtual ~GameFrameworkEventArgs() = default;
    virtual void Clear() = 0;
};

}  // namespace framework
