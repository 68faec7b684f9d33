#pragma once

#include <string>

#include "platform/Delegate.h"

namespace framework {

// What keeps the game from booting: a packaged start file that is missing or damaged, or a start module that
// never completes. Each is logged as an error naming its cause; whoever runs the application decides what
// follows (a headless run ends with a failure status instead of waiting for ever).
class BootFailure {
public:
    static void Report(const std::string& cause);

    static inline platform::Event<void(const std::string& cause)> reported;
};

}  // namespace framework
