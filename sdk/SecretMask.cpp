/*
 * Rewrites text for the log by walking parsed JSON and replacing the values of listed member
 * names.
 */
#include "sdk/SecretMask.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "sdk/CallbackJson.h"

namespace sdk {
namespace {

// Entries must be lower case, because IsSecretKey lowers the name before it compares whole names:
// DeviceId matches deviceid.
constexpr std::array<std::string_view, 12> kSecretKeys = {"userinfo",  "token", "password",  "deviceid",
                                                          "androidid", "imei",  "imsi",      "mac",
                                                          "uuid",      "info",  "valueinfo", "userid"};

void MaskMembers(nlohmann::ordered_json& value) {
    if (value.is_object()) {
        for (auto& [key, member] : value.items()) {
            // An object or array under a secret name is replaced whole, so nothing below it is
            // walked; null stays null.
            if (SecretMask::IsSecretKey(key) && !member.is_null())
                member = SecretMask::kMasked;
            else
                MaskMembers(member);
        }
    } else if (value.is_array()) {
        for (auto& element : value) MaskMembers(element);
    }
}

}  // namespace

std::string SecretMask::Value(const std::optional<std::string>& value) {
    return value && !value->empty() ? kMasked : "";
}

std::string SecretMask::CallbackText(const std::optional<std::string>& text) {
    if (!text) return "";
    auto json = CallbackJson::Parse(*text);
    // A bare JSON scalar has no member name to judge by, so the text 12 gives (2 bytes).
    if (json.is_discarded() || !json.is_structured()) return "(" + std::to_string(text->size()) + " bytes)";
    MaskMembers(json);
    // Replacing invalid UTF-8 matters, since dump would otherwise throw on it.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool SecretMask::IsSecretKey(std::string_view key) {
    std::string lower(key);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::find(kSecretKeys.begin(), kSecretKeys.end(), lower) != kSecretKeys.end();
}

}  // namespace sdk
