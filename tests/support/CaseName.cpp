#include "tests/support/CaseName.h"

namespace testing_support {
namespace {

// Long texts (a script, a JSON document) are named by their start.
constexpr std::size_t kMaxTextLength = 40;

bool Plain(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

std::string CaseName(std::string_view text, std::size_t index) {
    std::string name;
    for (const char c : text) {
        if (name.size() >= kMaxTextLength) break;
        if (Plain(c))
            name += c;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    if (!name.empty() && name.back() != '_') name += '_';
    return name + std::to_string(index);
}

}  // namespace testing_support
