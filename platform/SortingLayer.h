#pragma once

#include <string>
#include <vector>

namespace platform {

// The project's sorting layers, drawn in list order: renderers and canvases on a later layer draw above
// those on an earlier one, whatever their sorting orders. "Default" always exists; an unknown name means it.
class SortingLayer {
public:
    static constexpr const char* kDefault = "Default";

    // Replaces the list (names in drawing order); "Default" is kept, at its given place or first.
    static void SetLayers(const std::vector<std::string>& names);
    static const std::vector<std::string>& layers();
    // The layer's place in the drawing order, relative to "Default" (0); 0 for an unknown name.
    static int GetLayerValueFromName(const std::string& name);
    static bool Exists(const std::string& name);
};

}  // namespace platform
