#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace resources {
class ResourcesInfo;
}

namespace framework {

// The framework's calls up into the asset layer above it, kept in this one place. The asset layer installs
// its answers at start-up (resources/ResourcesBridgeCalls.cpp); until then there are no modules to make, no
// scene loads, no packaged texts, and every name stands for itself.
class ResourcesBridge {
public:
    virtual ~ResourcesBridge() = default;

    // The installed bridge, or the one without an asset layer.
    static ResourcesBridge& Get();
    // Replaces the installed bridge; answers true, so that the installation can initialise a constant.
    static bool Install(std::unique_ptr<ResourcesBridge> bridge);

    // The version, asset package and resources modules every game starts with, created in that order.
    virtual void CreateBootModules() {}
    // Loads a scene from its scene package; `loaded` runs when the loader answers, whether it opened or not.
    virtual void LoadScene(const std::string&, std::function<void()>) {}
    // A packaged folder name through the keyword name table.
    virtual std::string KeywordValue(const std::string& name) { return name; }
    // The text of a text asset of a loaded package; none when the package has no such asset.
    virtual std::optional<std::string> TextAsset(const resources::ResourcesInfo&, const std::string&) {
        return std::nullopt;
    }
    // Whether the current account type writes local data files (every type but the trial and login-only
    // ones).
    virtual bool WritesLocalDataFiles() { return true; }
};

}  // namespace framework
