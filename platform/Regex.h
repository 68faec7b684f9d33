#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Raised for a pattern that does not compile, or a match that exceeds the engine's step limit.
class RegexError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The platform's regular expressions: the common syntax with look-ahead and fixed-length look-behind;
// "." is any character but a line feed and "$" also matches before a final line feed. Texts are UTF-8;
// bytes that are not valid UTF-8 never match a character class but never fail a match either.
class Regex {
public:
    struct Hit {
        std::size_t offset;
        std::size_t length;
    };

    explicit Regex(std::string_view pattern);
    ~Regex();
    Regex(Regex&&) noexcept;
    Regex& operator=(Regex&&) noexcept;

    std::optional<Hit> Match(std::string_view text, std::size_t start = 0) const;
    // Every non-overlapping hit from the left; an empty hit moves the search on by one character.
    std::vector<Hit> Matches(std::string_view text) const;
    // Replaces every hit; "$1", "${name}" and "$$" in the replacement refer to groups and a dollar.
    std::string Replace(std::string_view text, std::string_view replacement) const;

private:
    struct Code;
    std::unique_ptr<Code> code_;
};

}  // namespace platform
