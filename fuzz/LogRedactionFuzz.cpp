// The crash report's redaction of arbitrary log text: it never fails, and a secret member's value never
// survives it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "sdk/LogRedaction.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)sdk::LogRedaction::Redact(text);
    const std::string line = "{\"token\":\"" + text + "\"}";
    const std::string redacted = sdk::LogRedaction::Redact(line);
    if (text.find_first_of("\"\\") == std::string::npos && redacted != "{\"token\":\"***\"}")
        __builtin_trap();
    return 0;
}
