#include "platform/android/LauncherService.h"

#include "platform/android/Device.h"
#include "platform/android/NativeClasses.h"

namespace platform::android {
namespace {

// The collection's code for games that run inside this engine.
constexpr std::int32_t kThisEngine = 1;

}  // namespace

LauncherService::LauncherService(Device& device) : device_(device) {
    const char* const g = kGameActHelper;
    device.DefineAnswer<std::int32_t>(g, "getGameHomePageEngineStatic");
    device.Define<void()>(g, "goUnionGameHomeStatic",
                          [this] { AskToStart(device_.settings().Text("launcher", "gameName")); });
    device.Define<void(std::int32_t, std::string)>(
        g, "showUnionGameStatic",
        [this](std::int32_t type, const std::string& name) { ShowGame(type, name); });
}

void LauncherService::EngineStarted() {
    if (engineStarted_) return;
    engineStarted_ = true;
    AskToStart(device_.settings().Text("launcher", "gameName"));
}

void LauncherService::AskToStart(const std::string& gameName) {
    if (gameName.empty()) return;
    device_.Post("showGame", {{"gameName", gameName}}, device_.settings().Seconds("launcher", "delay"));
}

// A game of another engine starts natively and leaves nothing for this engine to do.
void LauncherService::ShowGame(std::int32_t engineType, const std::string& gameName) {
    if (engineType == kThisEngine) AskToStart(gameName);
}

}  // namespace platform::android
