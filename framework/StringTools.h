#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Value.h"

namespace framework {

// The framework's text functions. An absent result (no text or list at all) differs from an empty one;
// an empty input counts as absent. Patterns are the platform's regular expressions (platform::Regex), and a
// pattern that does not compile is an error for the caller.
class StringTools {
public:
    using Texts = std::vector<std::string>;

    static std::optional<std::string> GetFirstMatch(std::string_view text, std::string_view pattern);
    static std::optional<Texts> GetAllMatchs(std::string_view text, std::string_view pattern);
    static std::optional<Texts> GetAllMatchs2(std::string_view text, std::string_view pattern);
    static std::optional<Texts> Split(std::string_view text, std::string_view pattern);
    static std::optional<Texts> Split2(std::string_view text, std::string_view pattern);
    static std::optional<Texts> SplitStr(std::string_view text, char separator);
    static std::optional<std::string> Replace(std::string_view text, std::string_view pattern,
                                              const std::optional<std::string>& replacement);
    static bool IsNumber(std::string_view text);

    static std::string ChangePathFormat(std::string_view path);
    static std::optional<std::string> GetExName(std::string_view name);
    static std::string RemoveExName(std::string_view name);
    static std::optional<std::string> RemoveReturn(std::string_view text);
    static std::string SubstringIndexOf(std::string_view text, char ch, int n);

    // Whether `version` is newer than `other`, part by part as integers; an absent or empty `other` is older
    // than anything. A part that is not a 32-bit integer raises std::invalid_argument.
    static bool isNeedUpdata(std::string_view version, std::string_view other);
    static int GetVersionPart(const Texts& parts, std::size_t index);

    // "{0}", "{1}" ... replaced by the texts of the arguments; numbers at or beyond the placeholder count
    // stay.
    static std::string Format(std::string_view text, std::span<const platform::Value> args);
    template <class... A>
    static std::string Format(std::string_view text, const A&... args) {
        const platform::Value values[] = {platform::Value(args)..., platform::Value()};
        return Format(text, std::span<const platform::Value>(values, sizeof...(A)));
    }

    // The UTF-16LE bytes of the text as one number, first byte least significant (up to eight bytes).
    static std::uint64_t String2Unicode(std::string_view text);
    static std::vector<std::uint64_t> String2Unicodes(std::string_view text);
};

}  // namespace framework
