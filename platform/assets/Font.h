#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/assets/Asset.h"

namespace platform {

// A TrueType or OpenType font file (or collection) kept as bytes; the text renderer opens it.
class Font : public Asset {
public:
    static constexpr AssetType kType = AssetType::Font;

    Font(std::string name, std::vector<std::uint8_t> bytes)
        : Asset(kType, std::move(name)), bytes_(std::move(bytes)) {}

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

protected:
    void ReleaseContents() override { std::vector<std::uint8_t>().swap(bytes_); }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace platform
