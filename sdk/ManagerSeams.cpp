/*
 * Answers the bridge's calls with fixed results: two do nothing, two return false.
 */
#include "sdk/ManagerSeams.h"

namespace sdk {

void ManagerSeams::InvalidateVideoButtons() {}
bool ManagerSeams::IsSupportPay() {
    return false;
}
bool ManagerSeams::IsNeedRestore() {
    return false;
}
void ManagerSeams::StartRestore() {}

}  // namespace sdk
