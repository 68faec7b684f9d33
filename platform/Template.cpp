/*
 * Turns JSON text, a JSON tree or a live object into a validated, immutable template. Parse and
 * FromObject both end in FromJson, so their trees pass Validate before a Template is made; an
 * ObjectTreeError on the way is logged and becomes an empty optional.
 */
#include "platform/Template.h"

#include "platform/Log.h"
#include "platform/ObjectTreeError.h"
#include "platform/ObjectTreeReader.h"
#include "platform/ObjectTreeWriter.h"
#include "platform/SceneObject.h"

namespace platform {

std::optional<Template> Template::Parse(const std::string& sourceName, const std::string& text) {
    try {
        return FromJson(sourceName, ObjectTreeReader::Parse(text));
    } catch (const ObjectTreeError& e) {
        Log::Error(e.Describe("'" + sourceName + "'"));
        return std::nullopt;
    }
}

std::optional<Template> Template::FromJson(const std::string& sourceName, nlohmann::json tree) {
    try {
        ObjectTreeReader::Validate(tree);
    } catch (const ObjectTreeError& e) {
        Log::Error(e.Describe("'" + sourceName + "'"));
        return std::nullopt;
    }
    // The data is const behind a shared pointer, so copies of the template can share one tree
    // without changing it under each other.
    return Template(std::make_shared<const Data>(Data{sourceName, std::move(tree)}));
}

std::optional<Template> Template::FromObject(const SceneObject& object) {
    const std::string sourceName = "copy of " + object.name();
    try {
        return FromJson(sourceName, ObjectTreeWriter::Write(object));
    } catch (const ObjectTreeError& e) {
        Log::Error(e.Describe("'" + sourceName + "'"));
        return std::nullopt;
    }
}

std::string Template::name() const {
    return tree().value("name", "GameObject");
}

}  // namespace platform
