#include <csignal>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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

TEST(File, ReadAllRefusesFilesBeyondItsLimit) {
    testing_support::TempFolder folder;
    const std::string path = folder.Write("ABFiles.txt", std::string(100, 'x'));
    std::string error;
    EXPECT_EQ(File::ReadAll(path, &error, 99), std::nullopt);
    EXPECT_EQ(error, "cannot read '" + path + "': larger than 99 bytes");
    EXPECT_EQ(File::ReadAll(path, &error, 100), std::string(100, 'x'));
    std::filesystem::resize_file(path, File::kReadLimit + 1);  // sparse
    EXPECT_EQ(File::ReadAll(path, &error), std::nullopt);
    EXPECT_NE(error.find("larger than"), std::string::npos) << error;
}

// Temporaries of our naming whose writer is gone go with the first write into their folder; a live writer's,
// and names of other forms, stay.
TEST(File, TheFirstWriteIntoAFolderRemovesStaleTemporaries) {
    testing_support::TempFolder folder;
    const pid_t gone = [] {
        const pid_t child = ::fork();
        if (child == 0) ::_exit(0);
        ::waitpid(child, nullptr, 0);
        return child;
    }();
    const std::string stale = ".save.txt.tmp" + std::to_string(gone) + "-0";
    const std::string live = ".other.txt.tmp" + std::to_string(::getpid()) + "-7";
    for (const std::string& name :
         {stale, live, std::string(".save.txt.tmpx-1"), std::string("save.txt.tmp1-1")})
        WriteText(folder / name, "part");
    ASSERT_TRUE(File::WriteAllAtomic(folder / "save.txt", "whole"));
    EXPECT_FALSE(std::filesystem::exists(folder / stale));
    EXPECT_TRUE(std::filesystem::exists(folder / live));
    EXPECT_EQ(FilesIn(folder.path()), 4u);
    EXPECT_EQ(ReadText(folder / "save.txt"), "whole");
}

}  // namespace
