/*
 * Keeps one process-wide list of named layers, in which the position is the drawing order and the
 * id a fixed handle. Load reads names from a settings file and passes them to Add, the one place
 * where the list grows. Lookups scan the list, and unknown layers count as the default one when a
 * position is asked for.
 */
#include "platform/render/SortingLayer.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/File.h"
#include "platform/Log.h"

namespace platform {
namespace {

struct Layer {
    std::string name;
    int id;
};

// Bottom to top.
std::vector<Layer>& Layers() {
    // The default layer is there from the start and is never removed, which the fallback in
    // GetLayerValueFromID needs.
    static std::vector<Layer> layers{{"Default", SortingLayer::kDefaultId}};
    return layers;
}

}  // namespace

int SortingLayer::Add(const std::string& name) {
    if (const int id = NameToID(name); id >= 0) return id;
    auto& layers = Layers();
    int next = 0;
    // One above the highest id in use: after "Default" with 0, the next layers get 1 and 2.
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
    // Ends after one more call, because the default id is always found.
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

bool SortingLayer::Load(const std::string& path) {
    // A folder or an unreadable file in the list's place is a read error, not an exception.
    std::string error;
    const auto text = File::ReadAll(path, &error, File::kSettingsLimit);
    if (!text) {
        Log::Warning("No sorting layers: '" + path + "' cannot be read (" + error + ").");
        return false;
    }
    // With exceptions turned off, malformed text gives a discarded value, which fails the
    // is_object test below.
    const nlohmann::json tree = nlohmann::json::parse(*text, nullptr, false);
    const bool valid = tree.is_object() && tree.contains("layers") && tree["layers"].is_array() &&
                       std::all_of(tree["layers"].begin(), tree["layers"].end(),
                                   [](const nlohmann::json& name) { return name.is_string(); });
    if (!valid) {
        Log::Warning("No sorting layers: '" + path + "' is not {\"layers\": [names]}.");
        return false;
    }
    // Runs only after every name has been checked, so a bad list adds nothing. Known names keep
    // their place: ["Top", "Default"] still leaves "Default" at 0 and puts "Top" at 1.
    for (const auto& name : tree["layers"]) Add(name.get<std::string>());
    return true;
}

}  // namespace platform
