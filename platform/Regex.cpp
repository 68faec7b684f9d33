// Wraps PCRE2 for UTF-8 text in 8-bit units. The constructor compiles the pattern once and pairs
// it with a match context that carries the step limit; searches and replacements reuse both.
// Matches walks a text by calling Match from successive offsets, while Replace leaves the walk to
// PCRE2. Compile, match and substitution errors surface as RegexError, whereas finding nothing is
// an ordinary result.
#define PCRE2_CODE_UNIT_WIDTH 8
#include "platform/Regex.h"

#include <pcre2.h>

namespace platform {
namespace {

// An empty view may carry a null pointer, so PCRE2 gets a real address with length zero instead.
PCRE2_SPTR Subject(std::string_view text) {
    return reinterpret_cast<PCRE2_SPTR>(text.data() ? text.data() : "");
}

// Bounds backtracking so that a hostile pattern or text ends with an error instead of running for ever.
constexpr uint32_t kMatchLimit = 10'000'000;

std::string ErrorText(int code) {
    PCRE2_UCHAR buffer[256];
    pcre2_get_error_message(code, buffer, sizeof buffer);
    return reinterpret_cast<const char*>(buffer);
}

}  // namespace

struct Regex::Code {
    pcre2_code* code = nullptr;
    pcre2_match_context* context = nullptr;
    // Both calls accept null, which matters when compilation failed and the context was never
    // made.
    ~Code() {
        pcre2_match_context_free(context);
        pcre2_code_free(code);
    }
};

Regex::Regex(std::string_view pattern) : code_(std::make_unique<Code>()) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    code_->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                                PCRE2_UTF | PCRE2_MATCH_INVALID_UTF, &error, &offset, nullptr);
    if (!code_->code)
        throw RegexError("invalid pattern at " + std::to_string(offset) + ": " + ErrorText(error));
    code_->context = pcre2_match_context_create(nullptr);
    pcre2_set_match_limit(code_->context, kMatchLimit);
}

// Defined here because Code is incomplete in the header and unique_ptr needs the full type to
// delete it.
Regex::~Regex() = default;
Regex::Regex(Regex&&) noexcept = default;
Regex& Regex::operator=(Regex&&) noexcept = default;

std::optional<Regex::Hit> Regex::Match(std::string_view text, std::size_t start) const {
    pcre2_match_data* data = pcre2_match_data_create_from_pattern(code_->code, nullptr);
    // The whole text goes in with a start offset, not a cut-off tail, so look-behind and anchors
    // still see what precedes start.
    const int rc = pcre2_match(code_->code, Subject(text), text.size(), start, 0, data, code_->context);
    std::optional<Hit> hit;
    if (rc >= 0) {
        const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data);
        // \K inside a look-ahead can end a hit before its start; such a hit counts as empty.
        hit = Hit{ovector[0], ovector[1] > ovector[0] ? ovector[1] - ovector[0] : 0};
    }
    // Freed before the throw below, which would otherwise leak it.
    pcre2_match_data_free(data);
    if (rc < 0 && rc != PCRE2_ERROR_NOMATCH) throw RegexError("match failed: " + ErrorText(rc));
    return hit;
}

std::vector<Regex::Hit> Regex::Matches(std::string_view text) const {
    std::vector<Hit> hits;
    std::size_t start = 0;
    // The bound includes text.size() so that an empty hit at the very end is found: "a*" on "baa"
    // gives {0,0}, {1,2} and {3,0}, then start becomes 4 and the loop ends.
    while (start <= text.size()) {
        auto hit = Match(text, start);
        if (!hit) break;
        hits.push_back(*hit);
        std::size_t next = hit->offset + hit->length;
        if (hit->length == 0) {
            // Step over one whole UTF-8 character.
            next = hit->offset + 1;
            while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
        }
        start = next;
    }
    return hits;
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
    // A first guess. When it is too small, the overflow option makes the call store the needed
    // length in size, and the second attempt uses that.
    PCRE2_SIZE size = text.size() + replacement.size() + 64;
    std::string output;
    for (int attempt = 0; attempt < 2; ++attempt) {
        output.resize(size);
        const int rc = pcre2_substitute(
            code_->code, Subject(text), text.size(), 0,
            PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH | PCRE2_SUBSTITUTE_UNSET_EMPTY,
            nullptr, code_->context, Subject(replacement), replacement.size(),
            reinterpret_cast<PCRE2_UCHAR*>(output.data()), &size);
        if (rc >= 0) {
            output.resize(size);
            return output;
        }
        if (rc != PCRE2_ERROR_NOMEMORY) throw RegexError("replace failed: " + ErrorText(rc));
    }
    throw RegexError("replace failed: output too large");
}

}  // namespace platform
