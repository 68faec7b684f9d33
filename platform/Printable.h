#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Outside bytes made fit for one log line: control bytes, DEL and bytes that are not UTF-8 are written as
// "\xNN" (a backslash as "\\"), valid UTF-8 (Chinese included) stays as it is, and a text longer than `limit`
// bytes is cut, with the full size said after it. Damaged files must not put raw bytes into the log.
inline constexpr std::size_t kPrintableLimit = 120;
std::string Printable(std::string_view bytes, std::size_t limit = kPrintableLimit);

}  // namespace platform
