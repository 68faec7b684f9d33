/*
 * Parses template text without exceptions and keeps both the text and its tree, accepting only a
 * JSON object at the top.
 */
#include "platform/assets/TemplateAsset.h"

namespace platform {

std::shared_ptr<TemplateAsset> TemplateAsset::Parse(std::string name, std::string source, std::string text,
                                          std::string& error) {
    auto tree = nlohmann::json::parse(text, nullptr, false);
    if (tree.is_discarded() || !tree.is_object()) {
        error = "template '" + name + "' is not a JSON object";
        return nullptr;
    }
    return std::make_shared<TemplateAsset>(std::move(name), std::move(source), std::move(text), std::move(tree));
}

void TemplateAsset::ReleaseContents() {
    // Swapping with an empty string gives the buffer back, which clear() need not do.
    std::string().swap(text_);
    tree_ = nlohmann::json();
}

}  // namespace platform
