#include "framework/SdkBridge.h"

namespace framework {
namespace {

// Never destroyed: objects removed while the process exits may still call the bridge.
std::unique_ptr<SdkBridge>& Installed() {
    static auto* bridge = new std::unique_ptr<SdkBridge>(std::make_unique<SdkBridge>());
    return *bridge;
}

}  // namespace

SdkBridge& SdkBridge::Get() {
    return *Installed();
}

bool SdkBridge::Install(std::unique_ptr<SdkBridge> bridge) {
    if (bridge) Installed() = std::move(bridge);
    return true;
}

}  // namespace framework
