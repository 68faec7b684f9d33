/*
 * Gives each test its own engine folders under the system's temporary directory and takes them
 * away afterwards. SetUp points EngineFolders at the new tree and records save-error notices; the
 * static helpers read, write and list files directly, without the framework's own file code.
 * Derived fixtures have to call SetUp first and TearDown last, since their own steps use these
 * folders.
 */
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/AppSetting.h"
#include "framework/EngineFolders.h"
#include "framework/FileManager.h"
#include "framework/GameConst.h"
#include "framework/GamePath.h"
#include "framework/UserDataPrefs.h"
#include "platform/ProcessState.h"
#include "resources/KeywordEncryption.h"
#include "tests/support/HeadlessWorld.h"

namespace framework_tests {

// A fresh temporary engine folder tree per test, with the save-error notices recorded.
class DataFolderFixture : public testing_support::HeadlessWorld {
protected:
    void SetUp() override {
        HeadlessWorld::SetUp();
        // mkdtemp replaces the six X in place with a unique ending and creates the folder, so it
        // needs a writable buffer.
        std::string pattern = (std::filesystem::temp_directory_path() / "quellmoor-fw-XXXXXX").string();
        root = mkdtemp(pattern.data());
        framework::EngineFolders::Set({root + "/app/Data", root + "/persistent", root + "/streaming"});
        framework::FileManager::Instance().SetSaveErrorNotice(
            [this](const std::string& key) { notices.push_back(key); });
    }
    void TearDown() override {
        // The notice captures this fixture, so it must be gone before the fixture is.
        framework::FileManager::Instance().SetSaveErrorNotice({});
        platform::ProcessState::ResetAll();
        std::error_code ignored;
        // The error code overload keeps a failed removal from throwing out of TearDown.
        std::filesystem::remove_all(root, ignored);
        HeadlessWorld::TearDown();
    }

    static std::string Slurp(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Creates missing parent folders and replaces any earlier content of the file.
    static void Put(const std::string& path, const std::string& content) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }
    // Files left in a folder, to see that no temporary file stays behind.
    static std::vector<std::string> Names(const std::string& folder) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename());
        // Directory iteration has no defined order; sorting makes the result comparable with a
        // fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string root;
    std::vector<std::string> notices;
};

}  // namespace framework_tests
