// Version comparison on any two texts: an error or an answer, never both newer.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "framework/StringTools.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const auto cut = input.find('\n');
    const std::string a = input.substr(0, cut);
    // The test for npos is needed because npos + 1 wraps to 0, which would make b the whole input.
    // "1.2\n1.3" gives a = "1.2" and b = "1.3".
    const std::string b = cut == std::string::npos ? "" : input.substr(cut + 1);
    try {
        const bool ab = framework::StringTools::isNeedUpdata(a, b);
        // An empty side is compared one way only.
        if (a.empty() || b.empty()) return 0;
        const bool ba = framework::StringTools::isNeedUpdata(b, a);
        if (ab && ba) __builtin_trap();
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
