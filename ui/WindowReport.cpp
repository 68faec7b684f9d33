#include "ui/WindowReport.h"

namespace ui {

void WindowReport::Open(const std::string& /*uiName*/, const std::string& /*uiMode*/,
                        const std::string& /*lastUIName*/, const std::string& /*lastUIMode*/) {}

void WindowReport::Close(const std::string& /*uiName*/, std::int32_t /*durationMs*/,
                         const std::string& /*uiMode*/) {}

}  // namespace ui
