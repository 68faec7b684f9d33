/*
 * Builds package and asset names by plain string work, without checking that anything of that name
 * exists.
 */
#include "resources/PackageNameRules.h"

#include "platform/AsciiText.h"
#include "platform/assets/PackageIndex.h"

namespace resources {

std::string PackageNameRules::Asset(std::string_view path) {
    return platform::LowerAscii(path) + kExtension;
}

std::string PackageNameRules::Template(std::string_view path) {
    return platform::LowerAscii(std::string(path) + kTemplateExtension) + kExtension;
}

std::string PackageNameRules::Scene(std::string_view path) {
    std::string name = "scene/" + platform::LowerAscii(path) + kSceneExtension;
    // The name ends in ".engine" at this point, which is not the package extension, so "Town"
    // becomes "scene/town.engine.engine3d".
    if (!name.ends_with(kExtension)) name += kExtension;
    return name;
}

std::string PackageNameRules::LastPart(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string PackageNameRules::ShortName(std::string_view path) {
    const auto last = LastPart(path);
    // "UI/Icon.big.png" gives "Icon"; without a dot, find returns npos and substr keeps
    // everything.
    return last.substr(0, last.find('.'));
}

}  // namespace resources
