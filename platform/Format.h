#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/Value.h"

namespace platform {

// Raised for a malformed composite format or an item that names a missing argument.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Composite formatting: "{0}", "{1,5}", "{0:F1}", "{{" and "}}" for braces, invariant culture.
std::string Format(std::string_view format, std::span<const Value> args);

template <class... A>
std::string Format(std::string_view format, const A&... args) {
    const Value values[] = {Value(args)..., Value()};
    return Format(format, std::span<const Value>(values, sizeof...(A)));
}

}  // namespace platform
