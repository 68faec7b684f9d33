#pragma once

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/EncryptedFileStore.h"
#include "tests/app/QuellmoorProcess.h"
#include "tests/support/TempFolder.h"

namespace app_tests {

// The entries of a game log file: its lines that start with "[".
inline std::vector<std::string> Entries(const std::string& path) {
    std::vector<std::string> entries;
    std::istringstream in(testing_support::ReadText(path));
    for (std::string line; std::getline(in, line);)
        if (line.rfind("[", 0) == 0) entries.push_back(line);
    return entries;
}

inline ::testing::AssertionResult InOrder(const std::vector<std::string>& entries,
                                          const std::vector<std::string>& fragments) {
    auto at = entries.begin();
    for (const auto& fragment : fragments) {
        at =
            std::find_if(at, entries.end(), [&](const std::string& e) { return e.find(fragment) != e.npos; });
        if (at == entries.end())
            return ::testing::AssertionFailure() << "missing or out of order: " << fragment;
        ++at;
    }
    return ::testing::AssertionSuccess();
}

inline int Count(const std::vector<std::string>& entries, const std::string& fragment) {
    return static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                          [&](const std::string& e) { return e.find(fragment) != e.npos; }));
}

// Runs of the game, headless with a fixed seed, in a folder of their own: its log and its data folder.
class GameRun : public ::testing::Test {
protected:
    std::string Log() const { return folder / "engine.log"; }
    std::string DataDir() const { return folder / "data"; }
    Result Run(std::vector<std::string> args, const std::string& seed = "7") {
        std::filesystem::remove(Log());
        args.insert(args.end(), {"--headless", "--seed", seed, "--log", Log(), "--data-dir", DataDir()});
        return RunQuellmoor(args);
    }
    // The saved data file of that name ("GameModel", "IapModel"), null when there is none.
    nlohmann::json Saved(const std::string& name) const {
        const std::string text =
            framework::EncryptedFileStore::ReadGameData(DataDir() + "/LocalFile/Quellmoor/" + name + ".txt");
        return text.empty() ? nlohmann::json() : nlohmann::json::parse(text);
    }
    nlohmann::json SavedModel() const { return Saved("GameModel"); }

    testing_support::TempFolder folder;
};

}  // namespace app_tests
