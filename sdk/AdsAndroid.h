#pragma once

#include <cstdint>

namespace sdk {

// One static wrapper per Java method that the ads manager forwards to.
class AdsAndroid {
public:
    static void HideBannerStatic();
    static bool IsShowVideoStatic();
    static bool IsVideoReadyStatic();
    static std::int32_t GetDrawVideoButtonStatusStatic();
    static void ShowDrawVideoStatic();
};

}  // namespace sdk
