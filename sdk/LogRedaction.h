#pragma once

#include <string>
#include <string_view>

namespace sdk {

// Masks the values of secret members in free log text before it leaves the process: device identifiers,
// tokens, passwords and user info, in the three forms the system's lines take: JSON members ("token":"v"),
// bracketed arguments (token[v]) and Java map pairs (token=v). Names compare without regard to case.
class LogRedaction {
public:
    static constexpr const char* kMasked = "***";

    static std::string Redact(std::string_view text);
    static bool IsSecretName(std::string_view name);
};

}  // namespace sdk
