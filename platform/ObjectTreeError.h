#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace platform {

// What is wrong in an object tree and where: a JSON pointer into the document ("/children/2/components/0")
// or, for a syntax error, the offset of the byte where it was found, from 0 ("byte 57").
class ObjectTreeError : public std::runtime_error {
public:
    ObjectTreeError(const std::string& where, const std::string& problem)
        : std::runtime_error(problem), where_(where.empty() ? "/" : where) {}

    const std::string& where() const { return where_; }
    // The one line logged for a bad source: "Cannot read 'UI/Confirm' at /children/0: unknown key 'x'".
    std::string Describe(const std::string& source) const {
        return "Cannot read " + source + " at " + where_ + ": " + what();
    }

private:
    std::string where_;
};

// The JSON pointer of a member or an element below path ("~" and "/" in keys escaped).
inline std::string ChildPath(const std::string& path, const std::string& key) {
    std::string escaped;
    for (char c : key) {
        if (c == '~') {
            escaped += "~0";
        } else if (c == '/') {
            escaped += "~1";
        } else {
            escaped += c;
        }
    }
    return path + "/" + escaped;
}
inline std::string ChildPath(const std::string& path, std::size_t index) {
    return path + "/" + std::to_string(index);
}

}  // namespace platform
