#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// The physics layers by name and the pairs of them that pass through each other, as a settings file
// declares them once for the code, the content and its generator:
//   {"layers": {"Default": 0, "Ground": 8, "SelfArrow": 11}, "ignore": [["SelfArrow", "Ground"]]}
struct PhysicsLayerSettings {
    std::map<std::string, int> layers;
    std::vector<std::pair<int, int>> ignored;
};

class PhysicsLayers {
public:
    // The settings of a file's text; none, with the reason in error, when a layer number lies outside 0 to
    // 31 or is named twice, or a pair names an unknown layer.
    static std::optional<PhysicsLayerSettings> Parse(const std::string& text, std::string& error);
    // Reads the file, names its layers and makes its pairs pass through each other. False, with a warning
    // and nothing changed, when the file is missing or not of the form above.
    static bool Load(const std::string& path);
    // Names the layers and applies the pairs to the physics.
    static void Apply(const PhysicsLayerSettings& settings);

    // -1 when no layer has the name.
    static int NameToLayer(std::string_view name);
    // The empty text when the layer has no name.
    static std::string LayerToName(int layer);
};

}  // namespace platform
