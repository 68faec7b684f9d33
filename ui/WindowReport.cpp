#include "ui/WindowReport.h"

#include "sdk/ReportManager.h"

namespace ui {

// The UI's one call into the SDK bridge: windows report to the analytics manager when it exists.
void WindowReport::Open(const std::string& uiName, const std::string& uiMode, const std::string& lastUIName,
                        const std::string& lastUIMode) {
    if (auto* report = sdk::ReportManager::Instance())
        report->NewReportOpenUI(uiName, uiMode, lastUIName, lastUIMode);
}

void WindowReport::Close(const std::string& uiName, std::int32_t durationMs, const std::string& uiMode) {
    if (auto* report = sdk::ReportManager::Instance()) report->NewReportCloseUI(uiName, durationMs, uiMode);
}

}  // namespace ui
