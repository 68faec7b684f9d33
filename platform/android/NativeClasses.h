#pragma once

namespace platform::android {

// The Java classes of the publisher's native SDK that the simulated device provides.
inline constexpr const char* kGameActHelper = "com.tirvane.game.GameActHelper";
inline constexpr const char* kBaseActivityHelper = "com.tirvane.common.BaseActivityHelper";
inline constexpr const char* kAdsManagerTemplate = "com.tirvane.ad.AdsManagerTemplate";
inline constexpr const char* kAdsManager = "com.tirvane.ad.AdsManager";
inline constexpr const char* kPayManagerTemplate = "com.tirvane.ad.PayManagerTemplate";
inline constexpr const char* kFeedAdsGameHelper = "com.tirvane.game.feed.FeedAdsGameHelper";
inline constexpr const char* kCocos2dxAdsViewHelper = "com.tirvane.game.feed.Cocos2dxAdsViewHelper";
inline constexpr const char* kShareHelper = "com.tirvane.game.helper.ShareHelper";

// The scene object the native SDK addresses its answers to.
inline constexpr const char* kCallbackObject = "VexoSDKManager";

}  // namespace platform::android
