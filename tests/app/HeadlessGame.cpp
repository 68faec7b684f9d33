/*
 * Starts headless runs on one temporary folder and, between them, reads or writes the encrypted
 * save there, so a test can prepare a model or inspect what a run left.
 */
#include "tests/app/HeadlessGame.h"

#include <filesystem>

#include "framework/EncryptedFileStore.h"

namespace app_tests {

Result HeadlessGame::Run(std::vector<std::string> args) {
    // Does nothing before the first run, when there is no log yet.
    std::filesystem::remove(Log());
    return RunQuellmoor(RunArguments(std::move(args)));
}

std::vector<std::string> HeadlessGame::RunArguments(std::vector<std::string> args) const {
    args.insert(args.end(), {"--headless", "--seed", seed, "--log", Log(), "--data-dir", DataDir()});
    return args;
}

std::string HeadlessGame::ModelPath() const {
    return DataDir() + "/LocalFile/Quellmoor/GameModel.txt";
}

void HeadlessGame::Save(const nlohmann::json& model) const {
    framework::EncryptedFileStore::SaveGameData(ModelPath(), model.dump());
}

nlohmann::json HeadlessGame::SavedModel() const {
    const std::string text = framework::EncryptedFileStore::ReadGameData(ModelPath());
    // Parsing an empty text would throw, so it becomes a null value instead.
    return text.empty() ? nlohmann::json() : nlohmann::json::parse(text);
}

}  // namespace app_tests
