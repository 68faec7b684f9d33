#include "platform/render/SortingLayer.h"

#include <algorithm>

namespace platform {
namespace {

struct Layer {
    std::string name;
    int id;
};

// Bottom to top.
std::vector<Layer>& Layers() {
    static std::vector<Layer> layers{{"Default", SortingLayer::kDefaultId}};
    return layers;
}

}  // namespace

int SortingLayer::Add(const std::string& name) {
    if (const int id = NameToID(name); id >= 0) return id;
    auto& layers = Layers();
    int next = 0;
    for (const auto& layer : layers) next = std::max(next, layer.id + 1);
    layers.push_back({name, next});
    return next;
}

int SortingLayer::NameToID(std::string_view name) {
    for (const auto& layer : Layers())
        if (layer.name == name) return layer.id;
    return -1;
}

std::string SortingLayer::IDToName(int id) {
    for (const auto& layer : Layers())
        if (layer.id == id) return layer.name;
    return {};
}

int SortingLayer::GetLayerValueFromID(int id) {
    const auto& layers = Layers();
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i].id == id) return static_cast<int>(i);
    return GetLayerValueFromID(kDefaultId);
}

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    const int id = NameToID(name);
    return GetLayerValueFromID(id < 0 ? kDefaultId : id);
}

std::vector<std::string> SortingLayer::layerNames() {
    std::vector<std::string> names;
    for (const auto& layer : Layers()) names.push_back(layer.name);
    return names;
}

}  // namespace platform
