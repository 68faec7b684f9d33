#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace framework {

// One node of a tree read by the framework's JSON reader: an object (members by key text), an array
// (elements by index 0 .. Count-1) or a scalar (a text, a boolean or a 64-bit float).
class JsonData {
public:
    using Scalar = std::variant<std::monostate, bool, double, std::string>;
    using Key = std::variant<std::int64_t, std::string>;
    using Node = std::unique_ptr<JsonData>;

    std::string Type;
    int Count = 0;
    Scalar value;

    // The member or element stored under the key, or null (also for a member stored as null).
    const JsonData* Get(const Key& key) const;
    const JsonData* operator[](const Key& key) const { return Get(key); }
    // Stores the node (possibly null) and records the key's text once, in first-insertion order.
    void SetValue(const Key& key, Node node);
    // Stores like SetValue but leaves the key list as it is.
    void Set(const Key& key, Node node);
    // Makes the node an array of the given elements.
    void SetValue(std::vector<Node> nodes);
    // Makes the node a scalar of the value's kind.
    void SetValue(Scalar scalar);
    void SetType(std::string kind) { Type = std::move(kind); }

    const std::vector<std::string>* GetKeys() const;
    std::optional<std::vector<const JsonData*>> GetList() const;
    const std::map<Key, Node>& GetObjDict() const { return objDict_; }

    // The value's text: texts as they are, "True"/"False", invariant numbers; "" without a value.
    std::string ToString() const;
    bool ToBool() const;
    // The value's text parsed; 0 without a value; std::invalid_argument for text that does not parse.
    int ToInt() const;
    float ToFloat() const;
    // Arrays as their element list, booleans, numbers as 32-bit floats, anything else as its text.
    std::variant<std::vector<const JsonData*>, bool, float, std::string> ToValue() const;

    static std::string KeyText(const Key& key);
    static std::string GetValueType(const Scalar& scalar);

private:
    std::map<Key, Node> objDict_;
    std::vector<std::string> keys_;
};

}  // namespace framework
