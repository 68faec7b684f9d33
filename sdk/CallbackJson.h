#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace sdk {

// Reads a native callback text as plain JSON values. A text that is not JSON, or that nests deeper than
// kMaxDepth, reads as a discarded value (is_discarded()), never as an exception.
class CallbackJson {
public:
    static constexpr int kMaxDepth = 512;

    static nlohmann::ordered_json Parse(std::string_view text);
    // The value's text as the callback handlers take it: texts as they are, numbers in decimal, "True" and
    // "False", "" for null; objects and arrays as their JSON text.
    static std::string Text(const nlohmann::ordered_json& value);
};

}  // namespace sdk
