#pragma once

#include <cstdint>
#include <string>

namespace sdk {

// The rating window's styles, chosen by the online parameter "pingjia2020".
enum class EvaluateStyle : std::int32_t {
    Close = 0,
    old = 1,
    new2Point4 = 2,
    new2Point5 = 3,
    new2Point51 = 4,
    new3Point4 = 5,
    new3Point5 = 6,
    new2Point1 = 7,
};

// The style codes as the online parameter writes them.
struct EvaluateDefine {
    static constexpr const char* EvaluateType0 = "0";
    static constexpr const char* EvaluateType1 = "1";
    static constexpr const char* EvaluateType2p1 = "2.1";
    static constexpr const char* EvaluateType2p4 = "2.4";
    static constexpr const char* EvaluateType2p5 = "2.5";
    static constexpr const char* EvaluateType2p51 = "2.51";
    static constexpr const char* EvaluateType3p4 = "3.4";
    static constexpr const char* EvaluateType3p5 = "3.5";

    // The style of a code; an empty or unknown code is the five-star style.
    static EvaluateStyle StyleOf(const std::string& code);
};

}  // namespace sdk
