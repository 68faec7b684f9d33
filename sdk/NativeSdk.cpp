/*
 * Gives callers the switch they test before a native call, and turns number texts into integers
 * without letting a std::exception out.
 */
#include "sdk/NativeSdk.h"

#include <exception>

#include "framework/AppSetting.h"
#include "framework/InvariantNumber.h"

namespace sdk {

bool NativeSdk::Ignored() {
    return framework::AppSetting::IsIgnoreSDK;
}

std::int32_t NativeSdk::ParsedOrZero(const std::string& text) {
    try {
        return framework::InvariantNumber::ParseInt32(text);
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace sdk
