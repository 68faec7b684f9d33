#include "platform/ui/UIAssets.h"

#include <vector>

#include "platform/File.h"

namespace platform {

FontRef LoadFontFile(const std::string& name, const std::string& path) {
    // Not an ifstream: reading a folder or a failing disk through one throws instead of answering no font.
    const auto text = File::ReadAll(path);
    if (!text || text->empty()) return nullptr;
    std::vector<std::uint8_t> bytes(text->begin(), text->end());
    return std::make_shared<Font>(name, std::move(bytes));
}

}  // namespace platform
