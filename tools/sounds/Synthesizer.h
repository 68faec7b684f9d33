#pragma once

#include <vector>

#include "tools/sounds/SoundRecipe.h"

namespace sounds {

// The samples of a recipe, mono, at the given rate, peaking at the recipe's volume. The same recipe always
// gives the same samples. A music recipe lasts exactly its bars and loops without a seam.
std::vector<float> Synthesize(const SoundRecipe& recipe, int sampleRate);

}  // namespace sounds
