#include "sdk/SDKOpenFunction.h"

#include <array>

namespace sdk {

std::string_view EnumName(SDKOpenFunction function) {
    static constexpr std::array<std::string_view, 22> kNames = {
        "InstallVersion",     "FirstStartVer", "IsWifi",           "isRootSystem", "ShowMoreGameStatic",
        "AdsVideo",           "DesignMode",    "ShowShare",        "ShowLogin",    "ShowFeedback",
        "GDPRUser",           "ShowPolicy",    "ShowUserProtocol", "ShowRealName", "ShowContactInfo",
        "VideoIsReady",       "ShowEvaluate",  "ShowGameBanHao",   "isSupportIap", "isNeedResotre",
        "ShowOppoGameCenter", "DrawVideo"};
    const auto index = static_cast<std::int32_t>(function);
    if (index < 0 || index >= static_cast<std::int32_t>(kNames.size())) return "";
    return kNames[static_cast<std::size_t>(index)];
}

}  // namespace sdk
