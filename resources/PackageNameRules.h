#pragma once

#include <string>
#include <string_view>

namespace resources {

// How resource paths become package names (lower case, ending in ".engine3d") and asset names.
class PackageNameRules {
public:
    static constexpr const char* kExtension = ".engine3d";
    static constexpr const char* kTemplateExtension = ".template";
    static constexpr const char* kSceneExtension = ".engine";

    // lower(path) + ".engine3d".
    static std::string Asset(std::string_view path);
    // lower(path + ".template") + ".engine3d".
    static std::string Template(std::string_view path);
    // "scene/" + lower(path) + ".engine" + ".engine3d".
    static std::string Scene(std::string_view path);
    // The part after the last "/" (all of it without one).
    static std::string LastPart(std::string_view path);
    // The last part up to its first "." (all of the last part without one).
    static std::string ShortName(std::string_view path);
};

}  // namespace resources
