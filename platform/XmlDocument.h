#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
struct xml_node_struct;
}  // namespace pugi

namespace platform {

// One element of a read document. It is a handle into its document and valid only while the document lives.
class XmlElement {
public:
    XmlElement() = default;

    explicit operator bool() const { return node_ != nullptr; }
    std::string name() const;
    // The attribute's value, or none when the element has no attribute of that name.
    std::optional<std::string> Attribute(const std::string& name) const;
    // The child elements in document order; text, comments and other nodes are not elements.
    std::vector<XmlElement> Children() const;

private:
    friend class XmlDocument;
    explicit XmlElement(pugi::xml_node_struct* node) : node_(node) {}

    pugi::xml_node_struct* node_ = nullptr;
};

// The engine's XML document reader: reads a whole text (UTF-8, or any encoding its byte-order mark or
// declaration names) into a tree of elements with their attributes.
class XmlDocument {
public:
    XmlDocument();
    ~XmlDocument();
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    // False for a text that is not well-formed XML, with the reason and its byte offset in error(); the
    // document is then empty.
    bool Load(std::string_view text);
    const std::string& error() const { return error_; }
    // The document's top element when it has that name, else none.
    XmlElement Element(const std::string& name) const;

private:
    std::unique_ptr<pugi::xml_document> document_;
    std::string error_;
};

}  // namespace platform
