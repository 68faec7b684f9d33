/*
 * Declares the Java advert calls as static functions, so callers need no object. Nothing here
 * looks at the ignore-SDK setting or the remove-ads state: AdsManager asks NativeSdk::Ignored
 * before it calls in, and any new caller has to do the same.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sdk {

// One static wrapper per Java method that the ads manager forwards to.
class AdsAndroid {
public:
    using IntArray = std::vector<std::int32_t>;

    static void ShowBannerStatic(std::int32_t pos);
    // Reaches the same Java method name as the overload above, with one more argument.
    static void ShowBannerStatic(std::int32_t pos, bool filterHighMemorySDK);
    static void HideBannerStatic();
    static void ShowInterstitialStatic(const std::string& game);
    static bool IsShowVideoStatic();
    static bool IsVideoReadyStatic();
    static void ShowVideoStatic(std::int32_t flag);
    static std::int32_t GetAdsStatusStatic(std::int32_t scene, std::int32_t id);
    // The six arrays are passed on unchecked; the caller prepares their length and order.
    static std::int32_t ShowAdsStatic(std::int32_t scene, std::int32_t id, const IntArray& rootRect,
                                      const IntArray& pictureRect, const IntArray& footerRect,
                                      const IntArray& titleColor, const IntArray& actionBackgroundColor,
                                      const IntArray& actionColor);
    static void RemoveAdsWidgetStatic(std::int32_t index);
    static void SetAdsVisibleStatic(std::int32_t index, bool visible);
    static void SetRemoveAdsStatic();
    // A number rather than a flag: AdsManager takes 1 as removed.
    static std::int32_t GetRemoveAdsState();
    static bool IsOpenRemoveAds();
    static void SetRestoreAdsStatic();
    static std::int32_t GetVideoStatus();
    static float GetBannerSizeScale(std::int32_t pos);
    static bool DelayShowBigAdsStatic();
    static void RequestGameOverBigAdsStatic();
    static std::int32_t GetDrawVideoButtonStatusStatic();
    static void ShowDrawVideoStatic();
    // The bool is the direct result of the Java call; the later opening result comes separately,
    // through AdsManager's message handler.
    static bool ShowInterstitialResult(const std::string& game, const std::string& interName,
                                       const std::string& mtype);
};

}  // namespace sdk
