#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sdk {

// What the log may show of device identifiers, tokens, passwords, user info and player data: that a value
// was there, never the value.
class SecretMask {
public:
    static constexpr const char* kMasked = "***";

    // Nothing for an absent or empty value, else the mask.
    static std::string Value(const std::optional<std::string>& value);
    // A native callback text: a JSON text with the values of secret members masked at any depth; any other
    // text by its size only, since nothing tells what it carries.
    static std::string CallbackText(const std::optional<std::string>& text);
    // Whether a member of that name carries a secret (the names compare without regard to case).
    static bool IsSecretKey(std::string_view key);
};

}  // namespace sdk
