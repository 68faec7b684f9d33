#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/android/JavaValue.h"

namespace platform::android {

class Device;

// The phone's device services: toasts, vibration, dialogs and pages, clipboard, network state, run time and
// server time, the debug flags, downloadable asset packs, local notifications, sensitive words, camera
// permission and QR codes.
class ToolsService {
public:
    explicit ToolsService(Device& device);
    void Reset();

private:
    JavaString AssetPackPath(const std::string& moduleName) const;
    void DownloadAssetPack(const std::string& moduleName);
    std::string Masked(std::string text) const;
    std::int32_t RunSeconds() const;
    std::int64_t ServerTime() const;

    Device& device_;
    JavaString clipboard_;
    std::optional<std::int32_t> appDebug_;              // set by the game; else the settings' answer
    std::map<std::string, double> assetPackDownloads_;  // module name -> unscaled time it is on the phone
};

}  // namespace platform::android
