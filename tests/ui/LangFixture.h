#pragma once

#include <map>
#include <string>

#include "framework/ConfigRead.h"
#include "framework/GameFrameEntry.h"
#include "platform/Application.h"
#include "platform/PlayerPrefs.h"
#include "platform/ProcessState.h"
#include "platform/assets/AssetPackage.h"
#include "platform/assets/PackageWriter.h"
#include "platform/assets/Resources.h"
#include "resources/ResourcesInfo.h"
#include "tests/sdk/SdkFixture.h"
#include "ui/GameFrameWorkLang.h"
#include "ui/LangModule.h"

namespace ui_tests {

// A fresh phone, data folder and preference store, and helpers that hand the reader a configuration package
// of the test's tables and mount a built-in archive.
class LangTest : public sdk_tests::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        // The preference store lives in this test's folder, never in the user's.
        platform::Application::SetPersistentDataPath(root + "/persistent");
        platform::PlayerPrefs::Unload();
    }
    void TearDown() override {
        framework::GameFrameEntry::Shutdown();
        platform::ProcessState::ResetAll();  // the tables go before the packages that hold them
        platform::Resources::Unmount();
        platform::AssetPackage::UnloadAll(true);
        platform::PlayerPrefs::Unload();
        platform::Application::SetPersistentDataPath("");
        SdkTest::TearDown();
    }

    // The configuration package of these tables becomes the one the reader reads.
    void Tables(const std::map<std::string, std::string>& tables) {
        platform::PackageWriter writer("data/config.engine3d");
        for (const auto& [name, text] : tables)
            writer.AddAsset(name, platform::AssetType::TextAsset, name + ".json", text);
        auto info = std::make_shared<resources::ResourcesInfo>();
        info->SetAssetPackage(
            platform::AssetPackage::LoadFromFile(Write("config" + std::to_string(++files_), writer)));
        framework::ConfigRead::configRes = info;
    }

    // A built-in archive holding the framework's text table with this text.
    void BuiltinTable(const std::string& json) {
        platform::PackageWriter writer(platform::Resources::kArchiveFileName);
        writer.AddAsset("Config/GFLanguageConfig", platform::AssetType::TextAsset, "GFLanguageConfig.json",
                        json);
        const std::string folder = root + "/builtin" + std::to_string(++files_);
        Put(folder + "/" + platform::Resources::kArchiveFileName, Bytes(writer));
        ASSERT_TRUE(platform::Resources::Mount(folder));
    }
    // The content's own framework text table.
    void ContentBuiltinTable() {
        BuiltinTable(Slurp(QUELLMOOR_SOURCE_DIR "/content/builtin/Config/GFLanguageConfig.json"));
    }

    // The language module, created and initialised.
    static ui::LangModule& Module() {
        auto& module = framework::GameFrameEntry::GetModule<ui::LangModule>();
        if (!module.IsInited) framework::GameFrameEntry::Initialize(module, {});
        return module;
    }

    int Errors(const std::string& fragment) const {
        int count = 0;
        for (std::size_t i = 0; i < logLines.size(); ++i)
            if (logTypes[i] == platform::LogType::Error && logLines[i].find(fragment) != std::string::npos)
                ++count;
        return count;
    }

private:
    static std::string Bytes(const platform::PackageWriter& writer) {
        std::string error;
        const auto bytes = writer.Build(error);
        EXPECT_TRUE(bytes) << error;
        return bytes.value_or(std::string());
    }
    std::string Write(const std::string& name, const platform::PackageWriter& writer) {
        const std::string path = root + "/" + name;
        Put(path, Bytes(writer));
        return path;
    }

    int files_ = 0;
};

}  // namespace ui_tests
