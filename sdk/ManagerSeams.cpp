#include "sdk/ManagerSeams.h"

namespace sdk {

void ManagerSeams::ReinitialiseReporting() {}
void ManagerSeams::SwitchOnCrashHandler() {}
void ManagerSeams::InvalidateVideoButtons() {}
void ManagerSeams::DropPendingRating() {}
bool ManagerSeams::IsSupportPay() {
    return false;
}
bool ManagerSeams::IsNeedRestore() {
    return false;
}
void ManagerSeams::StartRestore() {}
void ManagerSeams::NotifyAdsOfScreenSize() {}
void ManagerSeams::RestartThisGame() {}

}  // namespace sdk
