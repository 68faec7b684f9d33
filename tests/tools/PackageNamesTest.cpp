/*
 * Pins down how resource paths turn into package names, asset names, built-in names, asset kinds
 * and file names on disk. Most tests walk a table of paths and stream the path into each check, so
 * a failure tells which row broke. The functions work on strings alone: no file in the tables has
 * to exist.
 */
#include <gtest/gtest.h>

#include "tools/packer/PackageNames.h"

namespace {

using platform::AssetType;

// One resource path with the package it must land in and the name it must have inside that
// package.
struct NameCase {
    const char* resourcePath;
    const char* package;
    const char* asset;
};

// The packages the game asks for, by the paths its loaders are given.
TEST(PackageNames, FollowTheGamesLoadRules) {
    // The whole path is lower-cased and .engine3d goes behind the extension it already has, while
    // the asset keeps its case and loses folder and extension. A scene also gets a scene/ prefix:
    // Scenes/Level1.engine becomes scene/scenes/level1.engine.engine3d, holding Level1.
    const NameCase cases[] = {
        {"UI/Main/Top.template", "ui/main/top.template.engine3d", "Top"},
        {"UI/UIRoot.template", "ui/uiroot.template.engine3d", "UIRoot"},
        {"Effects/Boom.template", "effects/boom.template.engine3d", "Boom"},
        {"Materials/Fx/Glow.mat", "materials/fx/glow.mat.engine3d", "Glow"},
        {"UIAtlas/Common/Icons.spriteatlas", "uiatlas/common/icons.spriteatlas.engine3d", "Icons"},
        {"Textures/Icons/Gold.png", "textures/icons/gold.png.engine3d", "Gold"},
        {"Sound/Click.wav", "sound/click.wav.engine3d", "Click"},
        {"Scenes/Level1.engine", "scene/scenes/level1.engine.engine3d", "Level1"},
        {"MineGameMain.engine", "scene/minegamemain.engine.engine3d", "MineGameMain"},
        {"data/LayerCollisionMatrix.bytes", "data/layercollisionmatrix.bytes.engine3d",
         "LayerCollisionMatrix"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(packer::PackageNameOfFile(c.resourcePath), c.package) << c.resourcePath;
        EXPECT_EQ(packer::AssetNameOf(c.resourcePath), c.asset) << c.resourcePath;
    }
    EXPECT_EQ(packer::PackageNameOfFolder("Data/Config"), "data/config.engine3d");
}

// Case and folders survive here, unlike in package names, and a name without an extension comes
// back as it is.
TEST(PackageNames, BuiltinResourcesKeepTheirPathWithoutExtension) {
    EXPECT_EQ(packer::BuiltinNameOf("UI/ConfirmUI.template"), "UI/ConfirmUI");
    EXPECT_EQ(packer::BuiltinNameOf("Config/GFLanguageConfig.json"), "Config/GFLanguageConfig");
    EXPECT_EQ(packer::BuiltinNameOf("Font/SIMHEI.font"), "Font/SIMHEI");
    EXPECT_EQ(packer::BuiltinNameOf("AssetPackageServerURL"), "AssetPackageServerURL");
}

// The extension is matched regardless of case, and a path without one counts as text. A scene has
// no kind, since IsScene recognizes it instead.
TEST(PackageNames, KindsComeFromTheExtension) {
    const std::pair<const char*, std::optional<AssetType>> cases[] = {
        {"a/B.PNG", AssetType::Texture2D},
        {"a/b.wav", AssetType::AudioClip},
        {"a/b.ogg", AssetType::AudioClip},
        {"a/b.mat", AssetType::Material},
        {"a/b.template", AssetType::Template},
        {"a/b.spriteatlas", AssetType::SpriteAtlas},
        {"a/b.ttc", AssetType::Font},
        {"a/b.font", AssetType::Font},
        {"a/b.json", AssetType::TextAsset},
        {"a/b", AssetType::TextAsset},
        {"a/b.mp3", std::nullopt},
        {"a/b.engine", std::nullopt},
    };
    for (const auto& [path, kind] : cases) EXPECT_EQ(packer::KindOf(path), kind) << path;
    EXPECT_TRUE(packer::IsScene("Scenes/L.engine"));
    EXPECT_FALSE(packer::IsScene("Scenes/L.engine3d"));
}

TEST(PackageNames, FileNamesAreTheDigestOfThePackageName) {
    EXPECT_EQ(packer::ObfuscatedFileName(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(packer::ObfuscatedFileName("ui/main/top.template.engine3d").size(), 32u);
    EXPECT_NE(packer::ObfuscatedFileName("a.engine3d"), packer::ObfuscatedFileName("b.engine3d"));
}

}  // namespace
