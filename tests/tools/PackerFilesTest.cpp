#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"
#include "tools/packer/Files.h"

namespace {

// A packer run killed between writing and renaming leaves a temporary in the output; the next run that
// writes into that folder removes it.
TEST(PackerFiles, WritingIntoAFolderRemovesTheTemporariesOfAKilledRun) {
    testing_support::TempFolder folder;
    const pid_t gone = [] {
        const pid_t child = ::fork();
        if (child == 0) ::_exit(0);
        ::waitpid(child, nullptr, 0);
        return child;
    }();
    const std::string stale = folder.Write("out/.ABFiles.txt.tmp" + std::to_string(gone) + "-3", "part");
    packer::WriteBytes(folder.path() / "out" / "ABFiles.txt", "list");
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_EQ(testing_support::ReadText(folder.File("out/ABFiles.txt")), "list");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path() / "out"),
                            std::filesystem::directory_iterator()),
              1);
}

}  // namespace
