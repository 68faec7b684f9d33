#include "sdk/ManagerSeams.h"

#include "sdk/AdsManager.h"
#include "sdk/CrashReportAgent.h"
#include "sdk/ReportManager.h"

namespace sdk {

void ManagerSeams::ReinitialiseReporting() {
    if (ReportManager* report = ReportManager::Instance()) report->InitReportManager();
}
void ManagerSeams::SwitchOnCrashHandler() {
    CrashReportAgent::Instance().EnableExceptionHandler();
}
void ManagerSeams::InvalidateVideoButtons() {}
void ManagerSeams::DropPendingRating() {}
bool ManagerSeams::IsSupportPay() {
    return false;
}
bool ManagerSeams::IsNeedRestore() {
    return false;
}
void ManagerSeams::StartRestore() {}
void ManagerSeams::NotifyAdsOfScreenSize() {
    if (AdsManager* ads = AdsManager::Instance()) ads->NotifyScreenSizeChanged();
}
void ManagerSeams::RestartThisGame() {}

}  // namespace sdk
