/*
 * Turns the JSON text of a manifest into a lookup table from package name to needed packages,
 * writes it back, and answers dependency queries. Parse checks the shape of the whole tree before
 * it builds the object, so a bad entry yields null and no half-filled manifest. The queries read
 * that table without changing it, and the full walk is built on the direct lookup.
 */
#include "platform/assets/AssetPackageManifest.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

namespace platform {
namespace {

// An empty array passes, so a package may list no dependencies. Checking first matters because
// get<std::vector<std::string>>() throws on other element types.
bool IsStringArray(const nlohmann::json& value) {
    return value.is_array() &&
           std::all_of(value.begin(), value.end(), [](const auto& v) { return v.is_string(); });
}

}  // namespace

// The entries are copied one by one because the member map's transparent comparator, which allows
// lookup by string_view, makes it a different type.
AssetPackageManifest::AssetPackageManifest(std::string name,
                                           std::map<std::string, std::vector<std::string>> dependencies,
                                           std::vector<std::string> variants)
    : Asset(kType, std::move(name)),
      dependencies_(dependencies.begin(), dependencies.end()),
      variants_(std::move(variants)) {}

std::shared_ptr<AssetPackageManifest> AssetPackageManifest::Parse(std::string name, std::string_view json,
                                                                  std::string& error) {
    // With exceptions off, malformed text gives a discarded value, tested next.
    auto tree = nlohmann::json::parse(json, nullptr, false);
    if (tree.is_discarded() || !tree.is_object() || !tree.contains("packages") ||
        !tree["packages"].is_object()) {
        error = "manifest '" + name + "' has no package table";
        return nullptr;
    }
    std::map<std::string, std::vector<std::string>> dependencies;
    for (const auto& [package, needs] : tree["packages"].items()) {
        if (!IsStringArray(needs)) {
            error = "manifest '" + name + "': dependencies of '" + package + "' are not a list of names";
            return nullptr;
        }
        dependencies[package] = needs.get<std::vector<std::string>>();
    }
    std::vector<std::string> variants;
    if (tree.contains("variants")) {
        if (!IsStringArray(tree["variants"])) {
            error = "manifest '" + name + "': variants are not a list of names";
            return nullptr;
        }
        variants = tree["variants"].get<std::vector<std::string>>();
    }
    return std::make_shared<AssetPackageManifest>(std::move(name), std::move(dependencies),
                                                  std::move(variants));
}

std::string AssetPackageManifest::ToJson() const {
    // Starting as an object keeps an empty table as {} rather than null, which Parse would refuse.
    nlohmann::json packages = nlohmann::json::object();
    for (const auto& [package, needs] : dependencies_) packages[package] = needs;
    return nlohmann::json{{"packages", packages}, {"variants", variants_}}.dump(2);
}

std::vector<std::string> AssetPackageManifest::GetAllDependencies(std::string_view package) const {
    std::vector<std::string> result;
    // The starting package counts as seen, so a cycle back to it neither lists it nor loops.
    std::set<std::string, std::less<>> seen{std::string(package)};
    std::vector<std::string> stack;
    auto pushNeeds = [&](std::string_view of) {
        auto needs = GetDirectDependencies(of);
        // Pushed in reverse so the first listed is popped first: with a needing [b, c] and b
        // needing [d], the result is b, d, c.
        for (auto it = needs.rbegin(); it != needs.rend(); ++it) stack.push_back(*it);
    };
    pushNeeds(package);
    while (!stack.empty()) {
        std::string next = std::move(stack.back());
        stack.pop_back();
        if (!seen.insert(next).second) continue;
        result.push_back(next);
        pushNeeds(next);
    }
    return result;
}

std::vector<std::string> AssetPackageManifest::GetDirectDependencies(std::string_view package) const {
    auto it = dependencies_.find(package);
    return it == dependencies_.end() ? std::vector<std::string>{} : it->second;
}

std::vector<std::string> AssetPackageManifest::GetAllAssetBundles() const {
    std::vector<std::string> result;
    for (const auto& [package, needs] : dependencies_) result.push_back(package);
    return result;
}

}  // namespace platform
