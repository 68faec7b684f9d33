/*
 * Matches the whole part before the first underscore against a table: "XXL_2" gives 6, and "XL"
 * with no underscore still gives 4.
 */
#include "tools/scenegen/StagePlaces.h"

#include <array>
#include <utility>

namespace scenegen {

std::optional<int> StagePlaces(const std::string& stageName) {
    static constexpr std::array<std::pair<const char*, int>, 4> kPlaces{
        {{"XL", 4}, {"XXL", 6}, {"XXXL", 12}, {"XXXXL", 16}}};
    const std::string prefix = stageName.substr(0, stageName.find('_'));
    for (const auto& [name, places] : kPlaces)
        if (prefix == name) return places;
    return std::nullopt;
}

}  // namespace scenegen
