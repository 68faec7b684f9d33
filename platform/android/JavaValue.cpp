/*
 * Supplies the run-time side of the bridge's values: the kind a value holds, a kind's default, its
 * JNI descriptor and its log text. For a call, TypeOf and MethodDescriptor turn the arguments into
 * the signature to look up, and DefaultValue provides the result when the call fails. The
 * functions share no state.
 */
#include "platform/android/JavaValue.h"

#include <charconv>

namespace platform::android {
namespace {

// std::to_chars writes the shortest decimal that reads back as the same float, whatever the
// locale: 0.1f gives "0.1".
std::string FloatText(float v) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return error == std::errc() ? std::string(buffer, end) : std::string("NaN");
}

// Items are joined without quotes or escapes, so the single text "a,b" and the two texts "a" and
// "b" both show as [a,b].
template <class T, class F>
std::string ListText(const std::vector<T>& items, F&& text) {
    std::string result = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) result += ",";
        result += text(items[i]);
    }
    return result + "]";
}

}  // namespace

JavaType TypeOf(const JavaValue& value) {
    // The cast holds only while both lists keep the same order: JavaString is alternative 5 and
    // JavaType::String is 5. A new kind must go to the same place in each.
    return static_cast<JavaType>(value.index());
}

// The value must hold the alternative that belongs to the type, because JavaKind's From reads it
// with std::get, which throws on a different one.
JavaValue DefaultValue(JavaType type) {
    switch (type) {
        case JavaType::Void:
            return std::monostate{};
        case JavaType::Int:
            return std::int32_t{0};
        case JavaType::Long:
            return std::int64_t{0};
        case JavaType::Float:
            return 0.0f;
        case JavaType::Bool:
            return false;
        case JavaType::String:
            // Null, not the empty text.
            return JavaString();
        case JavaType::IntArray:
            return std::vector<std::int32_t>();
        case JavaType::StringArray:
            return std::vector<std::string>();
    }
    return std::monostate{};
}

std::string Descriptor(JavaType type) {
    switch (type) {
        case JavaType::Void:
            return "V";
        case JavaType::Int:
            return "I";
        case JavaType::Long:
            return "J";
        case JavaType::Float:
            return "F";
        case JavaType::Bool:
            return "Z";
        case JavaType::String:
            return "Ljava/lang/String;";
        case JavaType::IntArray:
            return "[I";
        case JavaType::StringArray:
            return "[Ljava/lang/String;";
    }
    return "V";
}

// An Int result with String and Bool arguments gives "(Ljava/lang/String;Z)I".
std::string MethodDescriptor(JavaType result, const std::vector<JavaType>& arguments) {
    std::string text = "(";
    for (JavaType a : arguments) text += Descriptor(a);
    return text + ")" + Descriptor(result);
}

std::string ToText(const JavaValue& value) {
    struct Visitor {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(std::int32_t v) const { return std::to_string(v); }
        std::string operator()(std::int64_t v) const { return std::to_string(v); }
        std::string operator()(float v) const { return FloatText(v); }
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(const JavaString& v) const { return v ? *v : std::string("null"); }
        std::string operator()(const std::vector<std::int32_t>& v) const {
            return ListText(v, [](std::int32_t i) { return std::to_string(i); });
        }
        std::string operator()(const std::vector<std::string>& v) const {
            return ListText(v, [](const std::string& s) { return s; });
        }
    };
    return std::visit(Visitor{}, value);
}

}  // namespace platform::android
