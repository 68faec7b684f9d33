/*
 * Holds the ordered list of layer names and turns a name into its distance from the default layer.
 * SetLayers keeps the names unique and the default present, which the lookup relies on.
 */
#include "platform/SortingLayer.h"

#include <algorithm>

namespace platform {
namespace {

std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{SortingLayer::kDefault};
    return layers;
}

}  // namespace

void SortingLayer::SetLayers(const std::vector<std::string>& names) {
    std::vector<std::string> layers;
    // A repeated name keeps its first place.
    for (const auto& name : names)
        if (std::find(layers.begin(), layers.end(), name) == layers.end()) layers.push_back(name);
    if (std::find(layers.begin(), layers.end(), kDefault) == layers.end())
        layers.insert(layers.begin(), kDefault);
    Layers() = std::move(layers);
}

const std::vector<std::string>& SortingLayer::layers() {
    return Layers();
}

int SortingLayer::GetLayerValueFromName(const std::string& name) {
    const auto& layers = Layers();
    const auto at = [&](const std::string& n) {
        return std::find(layers.begin(), layers.end(), n) - layers.begin();
    };
    const auto index = at(name);
    if (index == static_cast<std::ptrdiff_t>(layers.size())) return 0;
    // With Back, Default, Front the values are -1, 0 and 1, so layers before the default one are
    // negative.
    return static_cast<int>(index - at(kDefault));
}

bool SortingLayer::Exists(const std::string& name) {
    const auto& layers = Layers();
    return std::find(layers.begin(), layers.end(), name) != layers.end();
}

}  // namespace platform
