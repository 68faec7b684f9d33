#pragma once

#include <cstdint>
#include <string_view>

namespace framework {

// Invariant-culture number parsing: surrounding white space and a leading sign are allowed, "." is the
// decimal point, floats may carry an exponent. Text that is not such a number, or out of range for the type,
// raises std::invalid_argument.
struct InvariantNumber {
    static std::int32_t ParseInt32(std::string_view text);
    static std::int64_t ParseInt64(std::string_view text);
    static double ParseDouble(std::string_view text);
};

}  // namespace framework
