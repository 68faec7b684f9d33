#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

// Text encodings the file layer writes. The platform's default text encoding is UTF-8 without a byte-order
// mark.
enum class TextEncoding { UTF8, UTF16LE };

// UTF-16 code units of a UTF-8 text; a byte that starts no valid sequence becomes U+FFFD.
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view text);

std::vector<std::uint8_t> EncodeText(std::string_view text, TextEncoding encoding = TextEncoding::UTF8);
std::string DecodeText(std::span<const std::uint8_t> bytes, TextEncoding encoding = TextEncoding::UTF8);

}  // namespace framework
