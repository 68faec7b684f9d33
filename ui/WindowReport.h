#pragma once

#include <cstdint>
#include <string>

namespace ui {

// Where windows send their open and close reports: the analytics reporting manager, when there is one.
class WindowReport {
public:
    static void Open(const std::string& uiName, const std::string& uiMode, const std::string& lastUIName,
                     const std::string& lastUIMode);
    static void Close(const std::string& uiName, std::int32_t durationMs, const std::string& uiMode);
};

}  // namespace ui
