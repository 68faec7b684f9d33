#include "tools/packer/ContentPlan.h"

#include <algorithm>

namespace packer {

std::vector<std::filesystem::path> PlannedPackage::Inputs() const {
    std::vector<std::filesystem::path> inputs;
    for (const auto& asset : assets) inputs.insert(inputs.end(), asset.inputs.begin(), asset.inputs.end());
    for (const auto& scene : scenes) inputs.push_back(scene.source);
    std::sort(inputs.begin(), inputs.end());
    inputs.erase(std::unique(inputs.begin(), inputs.end()), inputs.end());
    return inputs;
}

}  // namespace packer
