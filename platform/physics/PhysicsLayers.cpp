/*
 * Reads a settings file of layer names and ignored pairs, keeps the names for lookups and hands
 * the pairs to Physics. Parse builds a complete settings value before Load applies it, so a file
 * that is refused leaves the names and the pairs as they were. Within Parse the layers are read
 * before the pairs, since a pair is resolved to numbers through those names. The names live in one
 * map shared by the lookups; nothing here locks it.
 */
#include "platform/physics/PhysicsLayers.h"

#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/physics/Physics.h"

namespace platform {
namespace {

// Made on first use, so code that runs during static initialisation can already look names up;
// std::less<> lets find take a string_view without building a string.
std::map<std::string, int, std::less<>>& Names() {
    static std::map<std::string, int, std::less<>> names;
    return names;
}

std::optional<int> PairLayer(const nlohmann::json& name, const PhysicsLayerSettings& settings,
                             std::string& error) {
    if (!name.is_string()) {
        error = "a pair names its layers by text";
        return std::nullopt;
    }
    const auto it = settings.layers.find(name.get<std::string>());
    if (it == settings.layers.end()) {
        error = "the pair names the unknown layer '" + name.get<std::string>() + "'";
        return std::nullopt;
    }
    return it->second;
}

bool ReadLayers(const nlohmann::json& layers, PhysicsLayerSettings& settings, std::string& error) {
    if (!layers.is_object()) {
        error = "\"layers\" is not an object of names to numbers";
        return false;
    }
    std::set<int> used;
    for (const auto& [name, number] : layers.items()) {
        if (!number.is_number_integer() || number.get<int>() < 0 ||
            number.get<int>() >= Physics::kLayerCount) {
            error = "the layer '" + name + "' needs a number from 0 to 31";
            return false;
        }
        // Two names for one number would leave LayerToName without a clear answer: {"A": 3, "B":
        // 3} fails at the second.
        if (!used.insert(number.get<int>()).second) {
            error = "the layer number " + std::to_string(number.get<int>()) + " is named twice";
            return false;
        }
        settings.layers[name] = number.get<int>();
    }
    return true;
}

bool ReadPairs(const nlohmann::json& pairs, PhysicsLayerSettings& settings, std::string& error) {
    if (!pairs.is_array()) {
        error = "\"ignore\" is not a list of pairs";
        return false;
    }
    for (const auto& pair : pairs) {
        if (!pair.is_array() || pair.size() != 2) {
            error = "\"ignore\" holds something that is not a pair of layer names";
            return false;
        }
        const auto first = PairLayer(pair[0], settings, error);
        // The second name is looked up only when the first was found, so error still tells of the
        // first.
        const auto second = first ? PairLayer(pair[1], settings, error) : std::nullopt;
        if (!second) return false;
        settings.ignored.emplace_back(*first, *second);
    }
    return true;
}

}  // namespace

std::optional<PhysicsLayerSettings> PhysicsLayers::Parse(const std::string& text, std::string& error) {
    // With exceptions off, broken text gives a discarded value, which is not an object and so ends
    // in the error below.
    const nlohmann::json tree = nlohmann::json::parse(text, nullptr, false);
    if (!tree.is_object() || !tree.contains("layers")) {
        error = "expected {\"layers\": {...}, \"ignore\": [...]}";
        return std::nullopt;
    }
    PhysicsLayerSettings settings;
    if (!ReadLayers(tree["layers"], settings, error)) return std::nullopt;
    if (tree.contains("ignore") && !ReadPairs(tree["ignore"], settings, error)) return std::nullopt;
    return settings;
}

bool PhysicsLayers::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Warning("No physics layers: '" + path + "' cannot be read.");
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    std::string error;
    const auto settings = Parse(text.str(), error);
    if (!settings) {
        Log::Warning("No physics layers: '" + path + "': " + error + ".");
        return false;
    }
    Apply(*settings);
    return true;
}

void PhysicsLayers::Apply(const PhysicsLayerSettings& settings) {
    auto& names = Names();
    // The names replace the earlier ones, whereas the pairs below join those already ignored.
    names.clear();
    names.insert(settings.layers.begin(), settings.layers.end());
    for (const auto& [first, second] : settings.ignored) Physics::IgnoreLayerCollision(first, second);
}

int PhysicsLayers::NameToLayer(std::string_view name) {
    const auto& names = Names();
    const auto it = names.find(name);
    return it == names.end() ? -1 : it->second;
}

std::string PhysicsLayers::LayerToName(int layer) {
    // For settings from Parse a number has one name at most; for others the first in alphabetical
    // order wins.
    for (const auto& [name, number] : Names())
        if (number == layer) return name;
    return {};
}

}  // namespace platform
