/*
 * Looks up physics layer numbers by name from the content's settings file; Read parses that file
 * once and hands the result to the object that answers the lookups.
 */
#include "tools/scenegen/LayerNames.h"

#include <fstream>
#include <sstream>

#include "tools/scenegen/SceneGenError.h"

namespace scenegen {

LayerNames LayerNames::Read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SceneGenError("cannot read " + file);
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    auto settings = platform::PhysicsLayers::Parse(text.str(), error);
    // The file name goes in front of the parser's own message, so the user sees which settings
    // file to mend.
    if (!settings) throw SceneGenError(file + ": " + error);
    return LayerNames(std::move(*settings));
}

int LayerNames::operator()(const std::string& name) const {
    const auto it = settings_.layers.find(name);
    if (it == settings_.layers.end()) throw SceneGenError("the physics layer '" + name + "' is not declared");
    return it->second;
}

}  // namespace scenegen
