#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/assets/Asset.h"

namespace platform {

// An object template: the JSON tree of a scene object and its children, as packed. Instantiating it is the
// scene layer's business; this keeps the tree, its text and where it came from ("<package>:<asset>").
class TemplateAsset : public Asset {
public:
    static constexpr AssetType kType = AssetType::Template;

    TemplateAsset(std::string name, std::string source, std::string text, nlohmann::json tree)
        : Asset(kType, std::move(name)),
          source_(std::move(source)),
          text_(std::move(text)),
          tree_(std::move(tree)) {}

    // Parses the text; null with the reason in error when it is not a JSON object.
    static std::shared_ptr<TemplateAsset> Parse(std::string name, std::string source, std::string text,
                                           std::string& error);

    const std::string& source() const { return source_; }
    const std::string& text() const { return text_; }
    const nlohmann::json& json() const { return tree_; }

protected:
    void ReleaseContents() override;

private:
    std::string source_;
    std::string text_;
    nlohmann::json tree_;
};

}  // namespace platform
