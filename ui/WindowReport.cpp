#include "ui/WindowReport.h"

#include "framework/SdkBridge.h"

namespace ui {

// The UI's windows report to the analytics manager through the SDK bridge.
void WindowReport::Open(const std::string& uiName, const std::string& uiMode, const std::string& lastUIName,
                        const std::string& lastUIMode) {
    framework::SdkBridge::Get().ReportOpenUI(uiName, uiMode, lastUIName, lastUIMode);
}

void WindowReport::Close(const std::string& uiName, std::int32_t durationMs, const std::string& uiMode) {
    framework::SdkBridge::Get().ReportCloseUI(uiName, durationMs, uiMode);
}

}  // namespace ui
