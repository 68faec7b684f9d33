#pragma once

namespace sdk {

// Names of native classes that games address directly.
struct SdkDefine {
    static constexpr const char* AdsClassName = "com.tirvane.ad.AdsManagerTemplate";
    static constexpr const char* ReportClassName = "com.tirvane.common.BaseActivityHelper";
};

}  // namespace sdk
