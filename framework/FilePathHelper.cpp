#include "framework/FilePathHelper.h"

#include <vector>

#include "framework/StringTools.h"

namespace framework {
namespace {

// One alternative of "(?<=S[^S]+.)[^S.]+$" for the separator S, tried at position p. The look-behind has
// variable length, which the platform's regular expressions do not take, so it is written out: the hit is
// text[p..] when that tail holds neither S nor "." and, before it, some S is followed by at least one
// character other than S and then by any one character.
bool ExtensionAt(std::string_view text, std::size_t p, char separator, const std::vector<bool>& cleanTail) {
    if (!cleanTail[p] || p < 3 || text[p - 2] == separator) return false;
    const auto first = text.find(separator);
    return first != std::string_view::npos && first <= p - 3;
}

std::vector<bool> CleanTail(std::string_view text, char separator) {
    std::vector<bool> clean(text.size() + 1, false);
    bool ok = true;
    for (std::size_t i = text.size(); i-- > 0;) {
        ok = ok && text[i] != separator && text[i] != '.';
        clean[i] = ok;
    }
    return clean;
}

}  // namespace

std::optional<std::string> FilePathHelper::GetExName(std::string_view path) {
    if (path.empty()) return std::nullopt;
    const auto backslashTail = CleanTail(path, '\\');
    const auto slashTail = CleanTail(path, '/');
    for (std::size_t p = 0; p < path.size(); ++p)
        if (ExtensionAt(path, p, '\\', backslashTail) || ExtensionAt(path, p, '/', slashTail))
            return std::string(path.substr(p));
    return std::nullopt;
}

std::optional<std::string> FilePathHelper::GetFileName(std::string_view path) {
    return StringTools::GetFirstMatch(path, R"((?<=\\)[^\\]+$|(?<=/)[^/]+$)");
}

std::optional<std::string> FilePathHelper::GetPackName(std::string_view path) {
    return StringTools::GetFirstMatch(path, R"((?<=\\)[^\\\.]+$)");
}

std::optional<std::string> FilePathHelper::GetTableName(std::string_view path) {
    return StringTools::GetFirstMatch(path, R"((?<=\\)[^\\\.]+(?=\.))");
}

std::string FilePathHelper::RemoveExName(std::string_view path) {
    return StringTools::GetFirstMatch(path, R"([^\.]+(?=\.))").value_or(std::string(path));
}

bool FilePathHelper::IsPlainPathComponent(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace framework
