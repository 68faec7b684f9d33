#include "framework/ResourcesBridge.h"

namespace framework {
namespace {

// Never destroyed: objects removed while the process exits may still call the bridge.
std::unique_ptr<ResourcesBridge>& Installed() {
    static auto* bridge = new std::unique_ptr<ResourcesBridge>(std::make_unique<ResourcesBridge>());
    return *bridge;
}

}  // namespace

ResourcesBridge& ResourcesBridge::Get() {
    return *Installed();
}

bool ResourcesBridge::Install(std::unique_ptr<ResourcesBridge> bridge) {
    if (bridge) Installed() = std::move(bridge);
    return true;
}

}  // namespace framework
