#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

class SceneObject;

// A parsed and checked object tree (a prefab) and the name of where it came from. Copies share the tree.
class Template {
public:
    // On a syntax error or a bad tree, one error naming the source and the place is logged and nothing
    // answered.
    static std::optional<Template> Parse(const std::string& sourceName, const std::string& text);
    static std::optional<Template> FromJson(const std::string& sourceName, nlohmann::json tree);
    // The tree of a live object and its children, written through the declared fields of their components.
    static std::optional<Template> FromObject(const SceneObject& object);

    const std::string& sourceName() const { return data_->sourceName; }
    const nlohmann::json& tree() const { return data_->tree; }
    // The name of the root object.
    std::string name() const;

private:
    struct Data {
        std::string sourceName;
        nlohmann::json tree;
    };
    explicit Template(std::shared_ptr<const Data> data) : data_(std::move(data)) {}

    std::shared_ptr<const Data> data_;
};

}  // namespace platform
