#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/app/QuellmoorProcess.h"
#include "tests/support/TempFolder.h"

namespace app_tests {

// The game run headless with a fixed seed on a data folder of its own, which outlives each run so that the
// next run finds its save.
class HeadlessGame : public ::testing::Test {
protected:
    std::string Log() const { return folder / "engine.log"; }
    std::string DataDir() const { return folder / "data"; }
    // Each run writes a fresh log.
    Result Run(std::vector<std::string> args);
    // The arguments of such a run, for a process the test drives itself.
    std::vector<std::string> RunArguments(std::vector<std::string> args) const;
    // The saved game model; null when there is no save.
    nlohmann::json SavedModel() const;
    // Writes the game model's save, as the game would find it on its next start.
    void Save(const nlohmann::json& model) const;

    std::string ModelPath() const;

    testing_support::TempFolder folder;
    // The random source's start of every run.
    std::string seed = "7";
};

}  // namespace app_tests
