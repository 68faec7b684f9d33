#include <csignal>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "platform/File.h"
#include "tests/support/TempFolder.h"

namespace {

using platform::File;
using testing_support::ReadText;
using testing_support::WriteText;

std::size_t FilesIn(const std::filesystem::path& folder) {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
    return count;
}

// Writes larger than the limit fail (EFBIG), also for root, for whom a read-only folder is no obstacle.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = saved_;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

TEST(File, WriteAllAtomicReplacesTheWholeFile) {
    testing_support::TempFolder folder;
    const std::string path = folder / "save.txt";
    ASSERT_TRUE(File::WriteAllAtomic(path, "a long first version"));
    ASSERT_TRUE(File::WriteAllAtomic(path, std::string("short\0bytes", 11)));
    EXPECT_EQ(File::ReadAll(path), std::string("short\0bytes", 11));
    EXPECT_EQ(FilesIn(folder.path()), 1u);  // no temporary file left behind
}

TEST(File, FailedWriteLeavesTheOldFileIntact) {
    testing_support::TempFolder folder;
    const std::string path = folder / "save.txt";
    ASSERT_TRUE(File::WriteAllAtomic(path, "old"));
    std::string error;
    {
        FileSizeLimit limit(16);
        EXPECT_FALSE(File::WriteAllAtomic(path, std::string(4096, 'x'), &error));
    }
    EXPECT_EQ(ReadText(path), "old");
    EXPECT_EQ(FilesIn(folder.path()), 1u);
    EXPECT_NE(error.find("cannot write '" + path + "'"), std::string::npos) << error;
}

TEST(File, WriteIntoAMissingFolderFails) {
    testing_support::TempFolder folder;
    std::string error;
    EXPECT_FALSE(File::WriteAllAtomic(folder / "missing/save.txt", "x", &error));
    EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
}

TEST(File, ReadAllNamesWhatFailed) {
    testing_support::TempFolder folder;
    std::string error;
    EXPECT_EQ(File::ReadAll(folder / "none.txt", &error), std::nullopt);
    EXPECT_EQ(error, "cannot read '" + (folder / "none.txt") + "': No such file or directory");
    EXPECT_EQ(File::ReadAll(folder.path().string(), &error), std::nullopt);
    EXPECT_NE(error.find("Is a directory"), std::string::npos) << error;
}

TEST(File, CreateDirectoriesMakesTheParentsToo) {
    testing_support::TempFolder folder;
    EXPECT_TRUE(File::CreateDirectories(folder / "a/b/c"));
    EXPECT_TRUE(File::CreateDirectories(folder / "a/b/c"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "a/b/c"));
    WriteText(folder / "plain", "x");
    std::string error;
    EXPECT_FALSE(File::CreateDirectories(folder / "plain/sub", &error));
    EXPECT_NE(error.find("cannot create the folder"), std::string::npos) << error;
}

}  // namespace
