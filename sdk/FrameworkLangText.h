#pragma once

#include <string>

namespace sdk {

// The framework's own player-facing text of a key (a toast about storage or a missing video). The framework
// language table answers here once it is part of the system; until then a key reads as itself, as a key
// missing from that table does.
std::string FrameworkLangText(const std::string& key);

}  // namespace sdk
