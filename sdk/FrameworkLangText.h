#pragma once

#include <string>

namespace sdk {

// The framework's own player-facing text of a key (a toast about storage or a missing video), from the
// framework language table in the current language: the key itself when the table lacks it, the empty text
// when its row has no text in that language.
std::string FrameworkLangText(const std::string& key);

}  // namespace sdk
