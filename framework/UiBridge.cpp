#include "framework/UiBridge.h"

namespace framework {
namespace {

// Never destroyed: objects removed while the process exits may still call the bridge.
std::unique_ptr<UiBridge>& Installed() {
    static auto* bridge = new std::unique_ptr<UiBridge>(std::make_unique<UiBridge>());
    return *bridge;
}

}  // namespace

UiBridge& UiBridge::Get() {
    return *Installed();
}

bool UiBridge::Install(std::unique_ptr<UiBridge> bridge) {
    if (bridge) Installed() = std::move(bridge);
    return true;
}

}  // namespace framework
