#pragma once

#include <optional>
#include <string>

namespace scenegen {

// The archer places a stage of the player's fortress holds by the part of its name before the first "_",
// as the game counts them: XL 4, XXL 6, XXXL 12, XXXXL 16; none for any other name.
std::optional<int> StagePlaces(const std::string& stageName);

}  // namespace scenegen
