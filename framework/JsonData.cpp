/*
 * Holds one JSON node and converts its value. Members and elements share one map: objects use text
 * keys, arrays the indexes 0 to Count-1, while a separate list keeps the order in which keys
 * arrived. Type is a plain string that decides how GetKeys, GetList and ToValue answer, so it must
 * agree with what was stored. The scalar conversions all go through ToString, so numbers are
 * turned into text and parsed back.
 */
#include "framework/JsonData.h"

#include <algorithm>

#include "framework/InvariantNumber.h"
#include "platform/Value.h"

namespace framework {

const JsonData* JsonData::Get(const Key& key) const {
    const auto it = objDict_.find(key);
    return it == objDict_.end() ? nullptr : it->second.get();
}

// Storing under a known key replaces the node but keeps the key's old place in the list. Type is
// left alone, so an object needs SetType("object") before GetKeys returns its list.
void JsonData::SetValue(const Key& key, Node node) {
    const std::string text = KeyText(key);
    if (std::find(keys_.begin(), keys_.end(), text) == keys_.end()) keys_.push_back(text);
    objDict_[key] = std::move(node);
}

void JsonData::Set(const Key& key, Node node) {
    objDict_[key] = std::move(node);
}

void JsonData::SetValue(std::vector<Node> nodes) {
    Type = "array";
    Count = static_cast<int>(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i)
        SetValue(Key(static_cast<std::int64_t>(i)), std::move(nodes[i]));
}

void JsonData::SetValue(Scalar scalar) {
    value = std::move(scalar);
    Type = GetValueType(value);
}

const std::vector<std::string>* JsonData::GetKeys() const {
    return Type == "object" ? &keys_ : nullptr;
}

// Null elements are skipped, so the list can be shorter than Count, and positions in it need not
// match the indexes.
std::optional<std::vector<const JsonData*>> JsonData::GetList() const {
    if (Type != "array") return std::nullopt;
    std::vector<const JsonData*> list;
    for (int i = 0; i < Count; ++i)
        if (const JsonData* element = Get(Key(static_cast<std::int64_t>(i)))) list.push_back(element);
    return list;
}

std::string JsonData::ToString() const {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
    if (const auto* number = std::get_if<double>(&value)) return platform::Value(*number).ToString();
    return "";
}

// Just the text "true", in any letter case, counts as true; the number 1 becomes "1" and gives
// false.
bool JsonData::ToBool() const {
    std::string text = ToString();
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text == "true";
}

int JsonData::ToInt() const {
    if (std::holds_alternative<std::monostate>(value)) return 0;
    return InvariantNumber::ParseInt32(ToString());
}

float JsonData::ToFloat() const {
    if (std::holds_alternative<std::monostate>(value)) return 0.0f;
    return static_cast<float>(InvariantNumber::ParseDouble(ToString()));
}

std::variant<std::vector<const JsonData*>, bool, float, std::string> JsonData::ToValue() const {
    // The dereference relies on GetList testing the same Type string.
    if (Type == "array") return *GetList();
    if (Type == "bool") return ToBool();
    if (Type == "number") return ToFloat();
    return ToString();
}

std::string JsonData::KeyText(const Key& key) {
    if (const auto* index = std::get_if<std::int64_t>(&key)) return std::to_string(*index);
    return std::get<std::string>(key);
}

std::string JsonData::GetValueType(const Scalar& scalar) {
    if (std::holds_alternative<std::string>(scalar)) return "string";
    if (std::holds_alternative<bool>(scalar)) return "bool";
    if (std::holds_alternative<double>(scalar)) return "number";
    return "";
}

}  // namespace framework
