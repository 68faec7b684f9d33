/*
 * Reads a VideFlag from its exact name or from a number between 0 and 2.
 */
#include "sdk/VideFlag.h"

#include <charconv>

namespace sdk {

std::optional<VideFlag> ParseVideFlag(std::string_view text) {
    if (text == "Flag1") return VideFlag::Flag1;
    if (text == "Flag2") return VideFlag::Flag2;
    if (text == "Flag3") return VideFlag::Flag3;
    std::int32_t number = -1;
    // The whole text must be the number: "2" is accepted, while "", "1x", "+1" and "3" are absent.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < 0 || number > 2)
        return std::nullopt;
    return static_cast<VideFlag>(number);
}

}  // namespace sdk
