/*
 * Wraps pugixml so that callers see only plain handles: Load fills the tree, Element gives the
 * entry point, and Children and Attribute walk on from there.
 */
#include "platform/XmlDocument.h"

#include <pugixml.hpp>

namespace platform {

std::string XmlElement::name() const {
    return pugi::xml_node(node_).name();
}

std::optional<std::string> XmlElement::Attribute(const std::string& name) const {
    const pugi::xml_attribute attribute = pugi::xml_node(node_).attribute(name.c_str());
    // An attribute written as a="" passes this check and gives an empty string; only an absent one
    // gives none.
    if (!attribute) return std::nullopt;
    return std::string(attribute.value());
}

std::vector<XmlElement> XmlElement::Children() const {
    std::vector<XmlElement> children;
    for (pugi::xml_node child : pugi::xml_node(node_).children())
        if (child.type() == pugi::node_element) children.push_back(XmlElement(child.internal_object()));
    return children;
}

XmlDocument::XmlDocument() : document_(std::make_unique<pugi::xml_document>()) {}
XmlDocument::~XmlDocument() = default;

bool XmlDocument::Load(std::string_view text) {
    // pugixml parses its own copy of the buffer, so text may go afterwards, but handles from an
    // earlier Load die here.
    const pugi::xml_parse_result result = document_->load_buffer(text.data(), text.size());
    if (result) {
        error_.clear();
        return true;
    }
    error_ = std::string(result.description()) + " at byte " + std::to_string(result.offset);
    // A failed parse can leave a partial tree, which is dropped here.
    document_->reset();
    return false;
}

XmlElement XmlDocument::Element(const std::string& name) const {
    // Without a match pugixml returns a null node, so the handle tests false.
    return XmlElement(document_->child(name.c_str()).internal_object());
}

}  // namespace platform
