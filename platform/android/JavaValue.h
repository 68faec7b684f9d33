#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform::android {

// A Java string: null is a value of its own, distinct from the empty text.
using JavaString = std::optional<std::string>;

// The kinds that cross the bridge, in the order of JavaValue's alternatives.
enum class JavaType { Void, Int, Long, Float, Bool, String, IntArray, StringArray };

using JavaValue = std::variant<std::monostate, std::int32_t, std::int64_t, float, bool, JavaString,
                               std::vector<std::int32_t>, std::vector<std::string>>;

JavaType TypeOf(const JavaValue& value);
JavaValue DefaultValue(JavaType type);
// JNI descriptors, as the Java side resolves methods: "I", "Ljava/lang/String;", "(IZ)Ljava/lang/String;".
std::string Descriptor(JavaType type);
std::string MethodDescriptor(JavaType result, const std::vector<JavaType>& arguments);
// How the call log shows a value: numbers in decimal, true/false, null, arrays as [a,b].
std::string ToText(const JavaValue& value);

// The C++ types that stand for each kind, with their conversions. Any other type (double, unsigned, ...)
// has no specialisation and does not compile.
template <class T>
struct JavaKind;

template <>
struct JavaKind<void> {
    static constexpr JavaType type = JavaType::Void;
};
template <>
struct JavaKind<std::int32_t> {
    static constexpr JavaType type = JavaType::Int;
    static JavaValue To(std::int32_t v) { return v; }
    static std::int32_t From(const JavaValue& v) { return std::get<std::int32_t>(v); }
};
template <>
struct JavaKind<std::int64_t> {
    static constexpr JavaType type = JavaType::Long;
    static JavaValue To(std::int64_t v) { return v; }
    static std::int64_t From(const JavaValue& v) { return std::get<std::int64_t>(v); }
};
template <>
struct JavaKind<float> {
    static constexpr JavaType type = JavaType::Float;
    static JavaValue To(float v) { return v; }
    static float From(const JavaValue& v) { return std::get<float>(v); }
};
template <>
struct JavaKind<bool> {
    static constexpr JavaType type = JavaType::Bool;
    static JavaValue To(bool v) { return v; }
    static bool From(const JavaValue& v) { return std::get<bool>(v); }
};
template <>
struct JavaKind<JavaString> {
    static constexpr JavaType type = JavaType::String;
    static JavaValue To(const JavaString& v) { return v; }
    static JavaString From(const JavaValue& v) { return std::get<JavaString>(v); }
};
// A plain text reads a Java null as the empty text.
template <>
struct JavaKind<std::string> {
    static constexpr JavaType type = JavaType::String;
    static JavaValue To(const std::string& v) { return JavaString(v); }
    static std::string From(const JavaValue& v) { return std::get<JavaString>(v).value_or(std::string()); }
};
template <>
struct JavaKind<const char*> {
    static constexpr JavaType type = JavaType::String;
    static JavaValue To(const char* v) { return v ? JavaString(v) : JavaString(); }
};
template <>
struct JavaKind<char*> : JavaKind<const char*> {};
template <>
struct JavaKind<std::vector<std::int32_t>> {
    static constexpr JavaType type = JavaType::IntArray;
    static JavaValue To(const std::vector<std::int32_t>& v) { return v; }
    static std::vector<std::int32_t> From(const JavaValue& v) {
        return std::get<std::vector<std::int32_t>>(v);
    }
};
template <>
struct JavaKind<std::vector<std::string>> {
    static constexpr JavaType type = JavaType::StringArray;
    static JavaValue To(const std::vector<std::string>& v) { return v; }
    static std::vector<std::string> From(const JavaValue& v) { return std::get<std::vector<std::string>>(v); }
};

}  // namespace platform::android
