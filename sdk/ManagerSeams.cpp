#include "sdk/ManagerSeams.h"

namespace sdk {

void ManagerSeams::DropPendingRating() {}
bool ManagerSeams::HasPendingRating() {
    return false;
}
void ManagerSeams::StartPendingRating(const std::string& /*style*/) {}
void ManagerSeams::ShowEvaluateUI(const std::string& /*style*/, std::function<void()> /*closeCallback*/) {}

}  // namespace sdk
