#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/CLog.h"
#include "platform/Value.h"
#include "platform/android/JavaClass.h"
#include "sdk/SecretMask.h"

namespace sdk {

// How a call's "调用安卓" line treats what it carries.
enum class NativeLine {
    Write,          // the line with every argument and the result
    Skip,           // no line (the native sound calls that run every frame, the server-time query)
    MaskResult,     // the result is a device identifier or user info
    MaskArguments,  // the arguments carry player data
};

// The one convention of every call into the native SDK: the static Java method by its exact name, the
// arguments in order, the result returned unchanged; then one line in the framework log, built from the
// method's name, each argument as its name followed by its value in brackets, and the result. The managers
// test the ignore-SDK setting before they come here.
class NativeCall {
public:
    template <class R = void, class... A>
    static R Call(platform::android::JavaClass& javaClass, const char* method, NativeLine line,
                  const std::array<std::string_view, sizeof...(A)>& names, const A&... args) {
        if constexpr (std::is_void_v<R>) {
            javaClass.CallStatic<void>(method, args...);
            if (line != NativeLine::Skip) Write(method, line, names, {ArgText(args)...}, std::nullopt);
        } else {
            R result = javaClass.CallStatic<R>(method, args...);
            if (line != NativeLine::Skip) Write(method, line, names, {ArgText(args)...}, ArgText(result));
            return result;
        }
    }

    // "调用安卓" m ": " arguments, or with a result "调用安卓" m ":: " arguments " 返回值为：[" r "]" (two
    // blanks after the colons when there are no arguments).
    static std::string Line(std::string_view method, std::span<const std::string_view> names,
                            std::span<const std::string> values, const std::optional<std::string>& result);

    // A value as the line shows it: truth values "True"/"False", numbers in decimal, a null text as nothing,
    // arrays by their type name.
    static std::string ArgText(const std::string& text) { return text; }
    static std::string ArgText(const char* text) { return text ? text : ""; }
    static std::string ArgText(const platform::android::JavaString& text) { return text.value_or(""); }
    static std::string ArgText(bool value) { return value ? "True" : "False"; }
    static std::string ArgText(std::int32_t value) { return std::to_string(value); }
    static std::string ArgText(std::int64_t value) { return std::to_string(value); }
    static std::string ArgText(float value) { return platform::Value(value).ToString(); }
    // Arrays show their element type only, never their values.
    static std::string ArgText(const std::vector<std::string>&) { return "string[]"; }
    static std::string ArgText(const std::vector<std::int32_t>&) { return "int[]"; }

private:
    template <std::size_t N>
    static void Write(const char* method, NativeLine line, const std::array<std::string_view, N>& names,
                      std::array<std::string, N> values, std::optional<std::string> result) {
        if (line == NativeLine::MaskArguments)
            for (auto& value : values) value = SecretMask::Value(value);
        if (line == NativeLine::MaskResult && result) result = SecretMask::Value(*result);
        framework::CLog::LogCode(Line(method, names, values, result));
    }
};

}  // namespace sdk
