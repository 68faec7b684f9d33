#pragma once

#include <string_view>

namespace platform {

// Text order of the process culture ("en-US"): letters compare without regard to case first, a lower-case
// letter comes before its upper-case form only when the texts are otherwise equal, other characters by
// their code. Answers below, equal to or above 0, as a three-way comparison.
int CompareCultureText(std::string_view a, std::string_view b);

}  // namespace platform
