/*
 * Translates the online parameter's code into a window style by exact text comparison against a
 * small table.
 */
#include "sdk/EvaluateDefine.h"

#include <array>
#include <utility>

namespace sdk {

EvaluateStyle EvaluateDefine::StyleOf(const std::string& code) {
    static const std::array<std::pair<const char*, EvaluateStyle>, 7> kStyles = {{
        {EvaluateType0, EvaluateStyle::Close},
        {EvaluateType1, EvaluateStyle::old},
        {EvaluateType2p1, EvaluateStyle::new2Point1},
        {EvaluateType2p4, EvaluateStyle::new2Point4},
        {EvaluateType2p51, EvaluateStyle::new2Point51},
        {EvaluateType3p4, EvaluateStyle::new3Point4},
        {EvaluateType3p5, EvaluateStyle::new3Point5},
    }};
    for (const auto& [text, style] : kStyles)
        if (code == text) return style;
    // "2.5" has no table entry and arrives here together with "" and unknown codes; "2.50" does
    // too, since codes are compared as text, not as numbers.
    return EvaluateStyle::new2Point5;
}

}  // namespace sdk
