#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/assets/Asset.h"

namespace platform {

// A text or binary file kept as it was packed: text() for tables and JSON, bytes() for binary data.
class TextAsset : public Asset {
public:
    static constexpr AssetType kType = AssetType::TextAsset;

    TextAsset(std::string name, std::string contents)
        : Asset(kType, std::move(name)), contents_(std::move(contents)) {}

    const std::string& text() const { return contents_; }
    std::span<const std::uint8_t> bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(contents_.data()), contents_.size()};
    }

protected:
    void ReleaseContents() override { std::string().swap(contents_); }

private:
    std::string contents_;
};

}  // namespace platform
