/*
 * Writes a small package archive into a temporary folder, mounts it through the static Resources
 * class and checks lookup, release and the answer when there is no archive. A test that needs
 * assets calls WriteArchive before Mount, since Mount looks for the archive file in the folder it
 * is given.
 */
#include <gtest/gtest.h>

#include "platform/render/Material.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TemplateAsset.h"
#include "platform/assets/TextAsset.h"
#include "tests/platform/AssetFixture.h"

namespace {

using asset_testing::AssetTest;
using platform::AssetType;
using platform::Resources;

class BuiltinResources : public AssetTest {
protected:
    // Each entry has a different kind, so typed loads can be checked for both a match and a
    // mismatch.
    void WriteArchive() {
        platform::PackageWriter writer("builtin");
        writer.AddAsset("UI/ConfirmUI", AssetType::Template, "UI/ConfirmUI.template",
                        R"({"name": "ConfirmUI"})");
        writer.AddAsset("Config/GFLanguageConfig", AssetType::TextAsset, "Config/GFLanguageConfig.json",
                        "[]");
        writer.AddAsset("Materials/UIGray", AssetType::Material, "Materials/UIGray.mat",
                        R"({"shader": "UI/Gray"})");
        folder.Write(Resources::kArchiveFileName, asset_testing::Build(writer));
    }
};

TEST_F(BuiltinResources, LoadByPathAndKind) {
    WriteArchive();
    ASSERT_TRUE(Resources::Mount(folder.path().string()));

    auto confirm = Resources::Load<platform::TemplateAsset>("UI/ConfirmUI");
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->json()["name"], "ConfirmUI");
    // The path is stored in mixed case, so this lookup must ignore case.
    EXPECT_EQ(Resources::Load<platform::TextAsset>("config/gflanguageconfig")->text(), "[]");
    EXPECT_EQ(Resources::Load<platform::Material>("Materials/UIGray")->shader(), "UI/Gray");
    // An untyped load hands back the same object as the typed one, not a second copy.
    EXPECT_EQ(Resources::Load("UI/ConfirmUI").get(), confirm.get());
    // The path exists but holds a template, so asking for another kind gives an empty result.
    EXPECT_FALSE(Resources::Load<platform::TextAsset>("UI/ConfirmUI"));
    EXPECT_FALSE(Resources::Load("UI/Missing"));
}

TEST_F(BuiltinResources, UnusedBuiltinsAreReleasedAndLoadAgain) {
    WriteArchive();
    ASSERT_TRUE(Resources::Mount(folder.path().string()));
    // The result is dropped at once, which leaves the asset unused and free to be released.
    Resources::Load("UI/ConfirmUI");
    EXPECT_GE(Resources::UnloadUnusedAssets(), 1);
    EXPECT_TRUE(Resources::Load("UI/ConfirmUI"));
}

TEST_F(BuiltinResources, AMissingArchiveIsLoggedAndLoadsAnswerNone) {
    EXPECT_FALSE(Resources::Mount(folder.path().string()));
    EXPECT_FALSE(Resources::mounted());
    EXPECT_TRUE(Logged(Resources::kArchiveFileName));
    EXPECT_FALSE(Resources::Load("UI/ConfirmUI"));
}

}  // namespace
