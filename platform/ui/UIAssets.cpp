#include "platform/ui/UIAssets.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace platform {

FontRef LoadFontFile(const std::string& name, const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return nullptr;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (bytes.empty()) return nullptr;
    return std::make_shared<Font>(name, std::move(bytes));
}

}  // namespace platform
