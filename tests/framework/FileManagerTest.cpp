/*
 * Exercises reading, saving, listing, copying and removing files through the shared file manager.
 * Text and byte saves swallow a failure and report it with a log line and a rate-limited notice,
 * while line saves, encoded saves and folder moves throw. Failures are provoked with real file
 * system conditions: a file where a folder should be, a read-only folder and a process-wide size
 * limit. Since saves go through a temporary file that is renamed, the failure tests check both the
 * old content and the names left in the folder.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/FileManager.h"
#include "platform/Time.h"
#include "tests/framework/DataFolderFixture.h"

namespace {

namespace fs = std::filesystem;
using framework::FileManager;
using Paths = std::vector<std::string>;

class FileManagerTest : public framework_tests::DataFolderFixture {
protected:
    FileManager& files = FileManager::Instance();
};

TEST_F(FileManagerTest, MissingFilesAnswerEmptyValues) {
    const std::string path = root + "/none.txt";
    EXPECT_EQ(files.ReadFileText(path), "");
    // The optional results tell a missing file from an empty one; the text and size results
    // cannot.
    EXPECT_EQ(files.ReadFileBytes(path), std::nullopt);
    EXPECT_EQ(files.ReadAllLines(path), std::nullopt);
    EXPECT_EQ(files.GetFileSize(path), 0);
}

TEST_F(FileManagerTest, SavesCreateTheFolder) {
    files.SaveFile(root + "/a/b/c.txt", "text");
    EXPECT_TRUE(fs::is_directory(root + "/a/b"));
    EXPECT_EQ(Slurp(root + "/a/b/c.txt"), "text");
    EXPECT_EQ(Names(root + "/a/b"), Paths{"c.txt"});  // no temporary file stays behind
}

// A user id equal to a save's name ("GameModel.txt") puts the new player's folder where the previous player's
// save is: that save must survive, and the new one fails like any other failed save.
TEST_F(FileManagerTest, AFileWhereTheFolderShouldBeIsKeptAndTheSaveFails) {
    const std::string save = root + "/Quellmoor/GameModel.txt";
    Put(save, "previous player's save");
    RunFrames(1);
    files.SaveFile(save + "/GameModel.txt", "new player");
    // Fails as well, but no game time has passed since the first failure, so the notice list below
    // still holds one entry.
    files.SaveFileBytes(save + "/UserData.txt", std::vector<std::uint8_t>{1, 2});
    EXPECT_EQ(Slurp(save), "previous player's save");
    EXPECT_EQ(notices, std::vector<std::string>{"GF.SaveDataError"});
    EXPECT_TRUE(Logged("保存路径被文件占用[" + save + "]"));
    // Unlike the two saves above, these calls pass the error on to the caller.
    EXPECT_THROW(files.SaveAllLines(save + "/lines.txt", {"a"}), fs::filesystem_error);
    EXPECT_THROW(files.CheckFileSavePath(save + "/x"), fs::filesystem_error);
    EXPECT_EQ(Slurp(save), "previous player's save");
}

// Interrupted saves (a kill between write and rename) leave hidden temporaries; the next save into the folder
// removes those whose writer is gone, and nothing else.
TEST_F(FileManagerTest, TheFirstSaveIntoAFolderRemovesStaleTemporaries) {
    const std::string folder = root + "/stale";
    // Yields the id of a process that has certainly ended. waitpid reaps the child, since an
    // unreaped one would still occupy its id, and _exit leaves without running the exit handlers
    // and stream flushes copied from the parent.
    const pid_t gone = [] {
        const pid_t child = fork();
        if (child == 0) _exit(0);
        waitpid(child, nullptr, 0);
        return child;
    }();
    // A temporary is named by a dot, the target's name, ".tmp", the writer's process id, a dash
    // and a number, for example ".GameModel.txt.tmp1234-4".
    const std::string stale = "." + std::string("GameModel.txt.tmp") + std::to_string(gone) + "-4";
    // Carries this process's own id, so its writer is alive and the file must stay.
    const std::string running = ".UserData.txt.tmp" + std::to_string(getpid()) + "-900";
    for (const std::string& name :
         {stale, running, std::string(".notes.tmp"), std::string("a.tmp1-2"), std::string("GameModel.txt")})
        Put(folder + "/" + name, "x");
    files.SaveFile(folder + "/UserData.txt", "new");
    // Only the stale name has gone. ".notes.tmp" has no process id and "a.tmp1-2" no leading dot,
    // so neither counts as a temporary. The order is by byte value: dot, capitals, then small
    // letters.
    EXPECT_EQ(Names(folder), (Paths{running, ".notes.tmp", "GameModel.txt", "UserData.txt", "a.tmp1-2"}));
}

TEST_F(FileManagerTest, ReadsOfFilesBeyondTheLimitFail) {
    const std::string path = root + "/huge.txt";
    Put(path, "");
    // One byte past the limit is the smallest size that must be refused.
    fs::resize_file(path, FileManager::kReadLimit + 1);  // sparse: no disk space is taken
    EXPECT_THROW(files.ReadFileBytes(path), fs::filesystem_error);
    EXPECT_THROW(files.ReadFileText(path), fs::filesystem_error);
    fs::resize_file(path, 3);
    // The file was grown from empty, so the three bytes left after shrinking it read as zeros.
    EXPECT_EQ(files.ReadFileBytes(path), (std::vector<std::uint8_t>{0, 0, 0}));
}

TEST_F(FileManagerTest, TextsBytesAndLinesRoundTrip) {
    const std::string path = root + "/f.txt";
    files.SaveFile(path, "\xEF\xBB\xBFhead");
    EXPECT_EQ(files.ReadFileText(path), "head");  // a byte-order mark is skipped on reading
    files.SaveFile(path, "中文 text");
    EXPECT_EQ(Slurp(path), "中文 text");  // UTF-8 without a byte-order mark
    files.SaveAllLines(path, {"a", "", "b"});
    EXPECT_EQ(Slurp(path), "a\n\nb\n");
    // Every saved line ends in a newline, the last one too, so the appended text starts a line of
    // its own instead of joining "b".
    files.SaveLine(path, "c");
    EXPECT_EQ(files.ReadAllLines(path), (Paths{"a", "", "b", "c"}));
    // "\r\n" counts as one break and a lone "\r" as another, and the last line counts without a
    // terminator.
    Put(path, "x\r\ny\rz");
    EXPECT_EQ(files.ReadAllLines(path), (Paths{"x", "y", "z"}));
    const std::vector<std::uint8_t> bytes{0, 1, 255};
    files.SaveFileBytes(path, bytes);
    EXPECT_EQ(files.ReadFileBytes(path), bytes);
    EXPECT_EQ(files.GetFileSize(path), 3);
    files.SaveFileByCode(path, "A中", framework::TextEncoding::UTF16LE);
    // "A" is 41 00 and U+4E2D is 2D 4E in little-endian order, with no byte-order mark. The
    // explicit length 4 is needed because the zero byte would otherwise end the literal.
    EXPECT_EQ(Slurp(path), std::string("A\0\x2D\x4E", 4));
}

TEST_F(FileManagerTest, CopyMoveAndDelete) {
    const std::string a = root + "/a.txt";
    files.CopyFile(a, root + "/b.txt");  // a missing source does nothing
    EXPECT_FALSE(fs::exists(root + "/b.txt"));
    Put(a, "A");
    files.CopyFile(a, root + "/sub/b.txt");
    EXPECT_EQ(Slurp(root + "/sub/b.txt"), "A");
    Put(root + "/c.txt", "old");
    // Moving replaces an existing target, so "old" is lost.
    files.MoveFile(a, root + "/c.txt");
    EXPECT_FALSE(fs::exists(a));
    EXPECT_EQ(Slurp(root + "/c.txt"), "A");
    files.DelFile(root + "/c.txt");
    // The file is already gone; deleting it again must be harmless.
    files.DeleteFile(root + "/c.txt");
    EXPECT_FALSE(fs::exists(root + "/c.txt"));
    Put(root + "/d/e/f.txt", "x");
    // This call empties the folder but keeps it, whereas DelDir and DelFolder below remove the
    // folder itself.
    files.DeletDir(root + "/d");
    EXPECT_TRUE(fs::is_directory(root + "/d"));
    EXPECT_TRUE(fs::is_empty(root + "/d"));
    Put(root + "/d/e/f.txt", "x");
    files.DelDir(root + "/d");
    EXPECT_FALSE(fs::exists(root + "/d"));
    Put(root + "/g/h.txt", "x");
    files.DelFolder(root + "/g");
    EXPECT_FALSE(fs::exists(root + "/g"));
}

TEST_F(FileManagerTest, MoveFolderNeedsAnEmptyTarget) {
    Put(root + "/src/x.txt", "x");
    files.MoveFolder(root + "/src", root + "/dst");
    EXPECT_EQ(Slurp(root + "/dst/x.txt"), "x");
    Put(root + "/src2/y.txt", "y");
    // The target now holds x.txt from the first move. The second move is refused rather than
    // merged into it.
    EXPECT_THROW(files.MoveFolder(root + "/src2", root + "/dst"), fs::filesystem_error);
}

TEST_F(FileManagerTest, RemoveEmptyDirectoryBottomUp) {
    fs::create_directories(root + "/e/empty");
    // The inner folder goes first, which leaves its parent empty and removable; the answer is true
    // because the top folder went as well.
    EXPECT_TRUE(files.RemoveEmptyDirectory(root + "/e"));
    EXPECT_FALSE(fs::exists(root + "/e"));
    Put(root + "/f/sub/file.txt", "x");
    // One file deep down keeps every folder above it, and the answer is false, as it is for a
    // missing folder. An empty path is treated as a caller's error and throws.
    EXPECT_FALSE(files.RemoveEmptyDirectory(root + "/f"));
    EXPECT_TRUE(fs::exists(root + "/f/sub/file.txt"));
    EXPECT_FALSE(files.RemoveEmptyDirectory(root + "/missing"));
    EXPECT_THROW(files.RemoveEmptyDirectory(""), std::invalid_argument);
}

TEST_F(FileManagerTest, ListingsByExtension) {
    const std::string d = root + "/list";
    for (const char* name : {"b.TXT", "a.txt", "c.png", "noext", "sub/d.Txt", "sub/deeper/e.txt"})
        Put(d + "/" + name, "");
    EXPECT_EQ(files.GetSubFiles(d, "TXT"), Paths{d + "/b.TXT"});  // exact, case-sensitive
    EXPECT_EQ(files.GetSubFilesExcept(d, "txt"), (Paths{d + "/b.TXT", d + "/c.png", d + "/noext"}));
    EXPECT_EQ(files.GetAllFiles(d, "TXT"), (Paths{d + "/a.txt", d + "/b.TXT", d + "/sub/d.Txt",
                                                  d + "/sub/deeper/e.txt"}));  // own files first
    EXPECT_EQ(files.GetAllFiles(d, "")->size(), 6u);
    // The exclusion is case-sensitive, unlike the recursive search above: of the six files only
    // a.txt and e.txt go, while b.TXT and d.Txt stay.
    EXPECT_EQ(files.GetAllFilesExcept(d, "txt"),
              (Paths{d + "/b.TXT", d + "/c.png", d + "/noext", d + "/sub/d.Txt"}));
    std::vector<std::string> exts{"PNG", "Txt"};
    // Both sides are compared in lower case, so "PNG" and "Txt" find c.png and the four text
    // files; noext is the one left out.
    EXPECT_EQ(files.GetAllFilesIncludeList(d, exts).size(), 5u);
    EXPECT_EQ(exts, (Paths{"png", "txt"}));  // the caller's list is lower-cased in place
    EXPECT_EQ(files.GetAllFilesExceptList(d, exts), Paths{d + "/noext"});
    // Direct children only: sub/deeper is not listed.
    EXPECT_EQ(files.GetSubFolders(d), Paths{d + "/sub"});
    // For a missing folder the answer depends on the call: no value, an empty list, or an
    // exception from the list-based search.
    EXPECT_EQ(files.GetSubFolders(root + "/missing"), std::nullopt);
    EXPECT_EQ(files.GetAllFiles(root + "/missing", "txt"), std::nullopt);
    EXPECT_TRUE(files.GetSubFiles(root + "/missing", "txt").empty());
    EXPECT_THROW(files.GetAllFilesIncludeList(root + "/missing", exts), fs::filesystem_error);
}

// A save that cannot reach the disk: a folder below a plain file cannot be created, whoever runs the test.
class FailingSaveTest : public FileManagerTest {
protected:
    std::string Unwritable() {
        Put(root + "/blocker", "a file");
        return root + "/blocker/sub/UserData.txt";
    }
};

TEST_F(FailingSaveTest, NoticeAtMostOnceEveryThreeSecondsOfGameTime) {
    const std::string path = Unwritable();
    RunFrames(1);
    files.SaveFile(path, "x");
    EXPECT_EQ(notices, std::vector<std::string>{"GF.SaveDataError"});
    RunSeconds(1.0);
    // Text and byte saves share one interval: this failure comes 1 s after the first notice, so it
    // stays silent.
    files.SaveFileBytes(path, std::vector<std::uint8_t>{1});
    EXPECT_EQ(notices.size(), 1u);
    RunSeconds(2.5);  // 3.5 s after the first notice
    files.SaveFile(path, "x");
    EXPECT_EQ(notices.size(), 2u);
    EXPECT_TRUE(Logged("保存文件失败"));
}

TEST_F(FailingSaveTest, ScaledGameTimeCountsNotRealTime) {
    const std::string path = Unwritable();
    RunFrames(1);
    files.SaveFile(path, "x");
    // With a scale of zero the game clock stands still, so the ten seconds below add nothing
    // towards the three that a new notice needs.
    platform::Time::SetTimeScale(0.0f);
    RunSeconds(10.0);
    files.SaveFile(path, "x");
    EXPECT_EQ(notices.size(), 1u);
}

TEST_F(FailingSaveTest, ReadOnlyFolderKeepsThePreviousFile) {
    const std::string folder = root + "/ro";
    const std::string path = folder + "/UserData.txt";
    Put(path, "previous");
    // Names in the folder can still be listed and reached, but nothing can be created or renamed
    // there. The file's own permissions are untouched, so it is the temporary file that fails.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    // Permissions do not bind the superuser. This has to be asked while the folder is still
    // locked.
    const bool enforced = access(folder.c_str(), W_OK) != 0;
    RunFrames(1);
    files.SaveFile(path, "new content");
    // Restored before the skip and the checks, so that no early exit leaves a locked folder
    // behind.
    fs::permissions(folder, fs::perms::owner_all);
    if (!enforced) GTEST_SKIP() << "running as a user whom permissions do not stop";
    EXPECT_EQ(Slurp(path), "previous");
    EXPECT_EQ(Names(folder), Paths{"UserData.txt"});
    EXPECT_EQ(notices.size(), 1u);
}

TEST_F(FailingSaveTest, WriteFailingHalfWayKeepsThePreviousFile) {
    const std::string path = root + "/data/UserData.txt";
    Put(path, "previous");
    RunFrames(1);
    // A file-size limit makes the write itself fail part of the way, even for the superuser.
    struct sigaction ignore {
    }, saved{};
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Once it is
    // ignored, the write returns an error that the save can handle.
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &saved);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // Only the soft limit is lowered. The hard limit stays as it was, so an ordinary user may
    // raise the soft one again afterwards.
    rlimit small = old;
    small.rlim_cur = 4;
    setrlimit(RLIMIT_FSIZE, &small);
    files.SaveFile(path, std::string(1000, 'x'));
    // The limit goes before the signal handling, so the default action is never back in force
    // while the limit holds. Both are undone before the checks, since the limit applies to every
    // file this process writes.
    setrlimit(RLIMIT_FSIZE, &old);
    sigaction(SIGXFSZ, &saved, nullptr);
    EXPECT_EQ(Slurp(path), "previous");
    EXPECT_EQ(Names(root + "/data"), Paths{"UserData.txt"});
    EXPECT_EQ(notices.size(), 1u);
}

TEST_F(FailingSaveTest, ErrorsOfOtherWritesReachTheCaller) {
    const std::string path = Unwritable();
    EXPECT_THROW(files.SaveAllLines(path, {"a"}), fs::filesystem_error);
    EXPECT_THROW(files.SaveFileByCode(path, "a", framework::TextEncoding::UTF8), fs::filesystem_error);
    // An error is reported one way only: these calls throw, so they raise no notice.
    EXPECT_TRUE(notices.empty());
}

}  // namespace
