#pragma once

#include <string>

namespace ui {

// Every two-character sequence of a backslash and "n" becomes a line break, as the language tables write
// them.
std::string ReplaceEscapedLineBreaks(std::string text);

}  // namespace ui
