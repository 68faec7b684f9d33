#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/Value.h"

namespace framework::Utility {

class Text {
public:
    // Composite formatting ("{0}", "{1:F2}", "{0,5}"); a null format raises "Format is invalid.".
    template <class... A>
    static std::string Format(const char* format, const A&... args) {
        const platform::Value values[] = {platform::Value(args)..., platform::Value()};
        return FormatValues(format, std::span<const platform::Value>(values, sizeof...(A)));
    }
    template <class... A>
    static std::string Format(const std::string& format, const A&... args) {
        return Format(format.c_str(), args...);
    }
    // The array form: a null array raises "Args is invalid.".
    static std::string Format(const char* format, const std::vector<platform::Value>* args);

    // The type's full name, followed by "." and the name when the name is not empty.
    template <class T>
    static std::string GetFullName(std::string_view name) {
        return GetFullName(typeid(T), name);
    }
    static std::string GetFullName(std::type_index type, std::string_view name);

private:
    static std::string FormatValues(const char* format, std::span<const platform::Value> args);
};

class Converter {
public:
    static float ScreenDpi() { return screenDpi_; }
    static void SetScreenDpi(float dpi) { screenDpi_ = dpi; }

    // Both raise "You must set screen DPI first." until the DPI is set to a positive value.
    static float GetCentimetersFromPixels(float pixels);
    static float GetInchesFromPixels(float pixels);

    // The bytes read as UTF-8, each malformed sequence replaced by U+FFFD; null bytes raise "Bytes is
    // invalid.".
    static std::string GetStringFromBytes(const std::uint8_t* bytes, std::size_t count);
    static std::string GetStringFromBytes(const std::vector<std::uint8_t>& bytes) {
        return GetStringFromBytes(bytes.data() ? bytes.data() : reinterpret_cast<const std::uint8_t*>(""),
                                  bytes.size());
    }

private:
    static inline float screenDpi_ = 0.0f;
};

}  // namespace framework::Utility
