#pragma once

#include <cstdint>
#include <optional>

namespace platform::android {

class Device;

// The publisher's adverts as the phone runs them: banners, interstitials that open and close, rewarded videos
// that end with a result and then reload, the remove-ads state, feed adverts and the draw video.
class AdsService {
public:
    explicit AdsService(Device& device);
    void Reset();
    void SetVideoReady(bool ready);

private:
    bool VideoReady() const;
    void ReportVideoStatus(double delaySeconds);
    void ShowVideo(std::int32_t flag);
    bool ShowInterstitial();
    std::int32_t RemoveAdsState() const;

    Device& device_;
    std::optional<bool> videoReady_;  // set by a test or tool; else the settings' answer
    double videoReadyAt_ = 0.0;       // unscaled time at which the video shown last has reloaded
    std::optional<std::int32_t> removeAdsState_;
    std::int32_t nextFeedWidget_ = 0;
};

}  // namespace platform::android
