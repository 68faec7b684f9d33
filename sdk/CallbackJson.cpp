/*
 * Reads native callback text as ordered JSON and turns single values back into plain text. Parse
 * walks the raw characters to measure bracket nesting before the JSON library sees them, so
 * over-deep text is refused without being parsed. Text then picks a rendering by the value's type;
 * neither keeps state between calls.
 */
#include "sdk/CallbackJson.h"

#include "platform/Value.h"

namespace sdk {
namespace {

// The deepest nesting of brackets outside string literals, stopping once it passes the limit.
bool NestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // literal and brackets behind it still count as text.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            // With limit 2, "[[" passes and the third bracket of "[[[" returns true at once.
            if (++depth > limit) return true;
        } else if ((c == '}' || c == ']') && depth > 0) {
            // A stray closing bracket at depth 0 is ignored; a negative depth would hide later
            // nesting.
            --depth;
        }
    }
    return false;
}

}  // namespace

nlohmann::ordered_json CallbackJson::Parse(std::string_view text) {
    if (NestsDeeperThan(text, kMaxDepth))
        return nlohmann::ordered_json(nlohmann::ordered_json::value_t::discarded);
    // The last argument turns parse exceptions off, so malformed text also yields a discarded
    // value.
    return nlohmann::ordered_json::parse(text, nullptr, false);
}

std::string CallbackJson::Text(const nlohmann::ordered_json& value) {
    switch (value.type()) {
        case nlohmann::ordered_json::value_t::string:
            return value.get<std::string>();
        case nlohmann::ordered_json::value_t::boolean:
            return value.get<bool>() ? "True" : "False";
        case nlohmann::ordered_json::value_t::number_integer:
            return platform::Value(value.get<std::int64_t>()).ToString();
        case nlohmann::ordered_json::value_t::number_unsigned:
            return platform::Value(value.get<std::uint64_t>()).ToString();
        case nlohmann::ordered_json::value_t::number_float:
            return platform::Value(value.get<double>()).ToString();
        case nlohmann::ordered_json::value_t::object:
        case nlohmann::ordered_json::value_t::array:
            // Compact output; the replace handler substitutes invalid UTF-8, on which dump would
            // otherwise throw.
            return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
        default:
            return "";
    }
}

}  // namespace sdk
