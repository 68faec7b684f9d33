#pragma once

#include <cstdint>
#include <string_view>

namespace sdk {

// The SDK feature switches: each answers whether the native SDK offers a function, and may carry a click
// action for the buttons bound to it.
enum class SDKOpenFunction : std::int32_t {
    InstallVersion = 0,
    FirstStartVer = 1,
    IsWifi = 2,
    isRootSystem = 3,
    ShowMoreGameStatic = 4,
    AdsVideo = 5,
    DesignMode = 6,
    ShowShare = 7,
    ShowLogin = 8,
    ShowFeedback = 9,
    GDPRUser = 10,
    ShowPolicy = 11,
    ShowUserProtocol = 12,
    ShowRealName = 13,
    ShowContactInfo = 14,
    VideoIsReady = 15,
    ShowEvaluate = 16,
    ShowGameBanHao = 17,
    isSupportIap = 18,
    isNeedResotre = 19,
    ShowOppoGameCenter = 20,
    DrawVideo = 21,
};

// The switch's name; "" for a value outside the table.
std::string_view EnumName(SDKOpenFunction function);

}  // namespace sdk
