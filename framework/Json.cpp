/*
 * Writes parsed trees as compact text and turns text into trees through JsonHelper. NodeToJson
 * walks a tree recursively, appending to one shared string, and WriteString quotes both keys and
 * string values.
 */
#include "framework/Json.h"

#include "framework/JsonHelper.h"
#include "platform/Value.h"

namespace framework {

std::string Json::NumberText(std::int64_t value) {
    return std::to_string(value);
}
std::string Json::NumberText(float value) {
    // Kept apart from the double overload, since 0.1f widened to double is about 0.10000000149 and
    // could show those extra digits.
    return platform::Value(value).ToString();
}
std::string Json::NumberText(double value) {
    return platform::Value(value).ToString();
}

void Json::WriteString(std::string_view text, std::string& out) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += "\\u00";
                    out += kHex[(c >> 4) & 0xF];
                    out += kHex[c & 0xF];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

std::string Json::ToJson(const JsonData& node) {
    std::string out;
    NodeToJson(&node, out);
    return out;
}

void Json::NodeToJson(const JsonData* node, std::string& out) {
    // A missing child still writes a value, so array positions and key-value pairs stay complete.
    if (!node) {
        out += "null";
        return;
    }
    if (node->Type == "number") {
        out += node->ToString();
    } else if (node->Type == "string") {
        WriteString(node->ToString(), out);
    } else if (node->Type == "bool") {
        out += node->ToBool() ? "true" : "false";
    } else if (node->Type == "array") {
        out += '[';
        const auto list = node->GetList();
        for (std::size_t i = 0; i < list->size(); ++i) {
            if (i > 0) out += ',';
            NodeToJson((*list)[i], out);
        }
        out += ']';
    } else if (node->Type == "object") {
        out += '{';
        bool first = true;
        for (const auto& key : *node->GetKeys()) {
            if (!first) out += ',';
            first = false;
            WriteString(key, out);
            out += ':';
            NodeToJson(node->Get(key), out);
        }
        out += '}';
    }
}

std::string Json::RemoveLineBreaks(std::string_view text) {
    std::string result(text);
    // The order matters: a break followed by a space takes that one space with it, so "a\n b"
    // becomes "ab". With the single characters first, the space would remain. Escaped breaks
    // inside JSON strings are a backslash and a letter, so they are not touched.
    for (const std::string_view from : {"\r ", "\n ", "\r", "\n"}) {
        std::string next;
        next.reserve(result.size());
        for (std::size_t at = 0, hit; at < result.size(); at = hit + from.size()) {
            hit = result.find(from, at);
            if (hit == std::string::npos) {
                next.append(result, at);
                break;
            }
            next.append(result, at, hit - at);
        }
        result = std::move(next);
    }
    return result;
}

std::unique_ptr<JsonData> Json::ToObject(std::string_view text) {
    try {
        return JsonHelper().GetJsonData(RemoveLineBreaks(text));
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace framework
