#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The named layers renderers are sorted by before their order within a layer: a later layer draws above an
// earlier one. "Default" (id 0) is the bottom layer.
class SortingLayer {
public:
    static constexpr int kDefaultId = 0;

    // Adds a layer above every other one and returns its id (the existing id for a known name).
    static int Add(const std::string& name);
    // The id of a name, or -1 when no layer has it.
    static int NameToID(std::string_view name);
    // The name of an id, or the empty text when no layer has it.
    static std::string IDToName(int id);
    // The position of a layer from the bottom; an unknown id or name counts as "Default".
    static int GetLayerValueFromID(int id);
    static int GetLayerValueFromName(std::string_view name);
    static std::vector<std::string> layerNames();

    // Adds the layers a settings file names, bottom to top: {"layers": ["Default", "UIWindow", "Top"]}.
    // False, with a warning and nothing added, when the file is missing or not of that form.
    static bool Load(const std::string& path);
};

}  // namespace platform
