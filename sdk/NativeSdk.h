#pragma once

#include <cstdint>
#include <string>

namespace sdk {

// What every manager over the native SDK shares.
class NativeSdk {
public:
    // Whether the native SDK is switched off for this build (the app setting IsIgnoreSDK): the managers then
    // answer without calling it.
    static bool Ignored();
    // A number the native side sent as text; 0 for a text that is not a 32-bit integer.
    static std::int32_t ParsedOrZero(const std::string& text);
};

}  // namespace sdk
