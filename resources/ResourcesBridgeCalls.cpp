// The asset layer's answers to the calls the framework makes through framework::ResourcesBridge.
#include "framework/GameFrameEntry.h"
#include "framework/ResourcesBridge.h"
#include "platform/assets/TextAsset.h"
#include "resources/AccountType.h"
#include "resources/AssetbundleModule.h"
#include "resources/ILoginProcedure.h"
#include "resources/KeywordEncryption.h"
#include "resources/ResourcesInfo.h"
#include "resources/ResourcesModule.h"
#include "resources/VersionMondule.h"

namespace resources {
namespace {

class ResourcesBridgeCalls final : public framework::ResourcesBridge {
public:
    // GetModule is called here for its effect, not its result: the version module is asked for
    // first, then the package module, then the resources module.
    void CreateBootModules() override {
        framework::GameFrameEntry::GetModule<VersionMondule>();
        framework::GameFrameEntry::GetModule<AssetbundleModule>();
        framework::GameFrameEntry::GetModule<ResourcesModule>();
    }
    void LoadScene(const std::string& name, std::function<void()> loaded) override {
        framework::GameFrameEntry::GetModule<ResourcesModule>().LoadScene(
            name, [loaded = std::move(loaded)](const std::shared_ptr<ResourcesInfo>&) {
                if (loaded) loaded();
            });
    }
    std::string KeywordValue(const std::string& name) override { return KeywordEncryption::GetValue(name); }
    std::optional<std::string> TextAsset(const ResourcesInfo& package, const std::string& name) override {
        const auto asset = package.LoadAsset<platform::TextAsset>(name);
        // No asset gives nullopt, while an asset with empty text gives an empty string, so callers
        // can tell the two apart.
        if (!asset) return std::nullopt;
        return asset->text();
    }
    bool WritesLocalDataFiles() override {
        // The namespace must be spelled out: inside the class the bare name finds this method,
        // which takes no argument, and hides the free function.
        return resources::WritesLocalDataFiles(ILoginProcedure::accountType);
    }
};

// Exists for its initialiser, which installs the bridge during static initialisation; nothing
// reads the value, hence the attribute.
[[maybe_unused]] const bool kInstalled =
    framework::ResourcesBridge::Install(std::make_unique<ResourcesBridgeCalls>());

}  // namespace
}  // namespace resources
