#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/assets/Asset.h"

namespace packer {

// How the game names what it loads, turned around: from a content file's resource path (its path under the
// content's "packages" folder, e.g. "UI/Main/Top.template") to the package the game asks for.
//   any asset file       lower-case path + ".engine3d"             "Textures/Icons/Gold.png" ->
//   "textures/icons/gold.png.engine3d" object template      (the path ends in ".template")
//   "UI/Main/Top.template" -> "ui/main/top.template.engine3d" scene                "scene/" + lower-case path
//   + ".engine3d"  "Scenes/Level1.engine" -> "scene/scenes/level1.engine.engine3d" folder package lower-case
//   folder + ".engine3d"           "Data/Config" -> "data/config.engine3d"
std::string LowerCase(std::string_view text);
std::string PackageNameOfFile(std::string_view resourcePath);
std::string PackageNameOfFolder(std::string_view folder);

// The asset name: the file's name without its last extension ("Click.wav" -> "Click", "Top.template" ->
// "Top"). Scenes are named the same way ("Level1.engine" -> "Level1").
std::string AssetNameOf(std::string_view resourcePath);
// A built-in resource is named by its whole path without the last extension ("UI/ConfirmUI.template" ->
// "UI/ConfirmUI").
std::string BuiltinNameOf(std::string_view resourcePath);

bool IsScene(std::string_view resourcePath);
// The kind of asset a file becomes, by its extension: .png texture, .wav and .ogg sound, .mat material,
// .template object template, .spriteatlas sprite atlas, .ttf .ttc .otf and .font font, anything else a text
// asset. None for kinds the game cannot load (.mp3) and for scenes.
std::optional<platform::AssetType> KindOf(std::string_view resourcePath);

// The name of a package's file on storage: the MD5 of its package name.
std::string ObfuscatedFileName(std::string_view packageName);

}  // namespace packer
