/*
 * Checks the paths, platform name and number formatting that Application reports as static,
 * process-wide state. Because that state and the environment are shared by the tests in the
 * process, each change is undone: ScopedEnv restores variables on scope exit, and the path
 * overrides are reset by hand. The locale test goes further and does its switching in a forked
 * child, which sends what it printed back through a pipe for the parent to compare.
 */
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <locale>
#include <optional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Application.h"
#include "tests/support/CaseName.h"
#include "tests/support/TempFolder.h"

namespace {

using platform::Application;

// Sets or clears an environment variable for one test.
class ScopedEnv {
public:
    // A null value unsets the variable. The old value is copied into a string first, since the
    // pointer from getenv may stop being valid once setenv or unsetenv runs.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // An empty optional means the variable did not exist before, so it is removed rather than set
    // to an empty text.
    ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

struct PathCase {
    const char* xdgDataHome;
    const char* home;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PathCase. The null test must come before the dereference that looks for an empty text.
void PrintTo(const PathCase& c, std::ostream* out) {
    *out << "XDG_DATA_HOME " << (!c.xdgDataHome ? "unset" : *c.xdgDataHome ? c.xdgDataHome : "empty");
}

class PersistentDataPath : public testing::TestWithParam<PathCase> {};

TEST_P(PersistentDataPath, FollowsTheEnvironment) {
    ScopedEnv xdg("XDG_DATA_HOME", GetParam().xdgDataHome);
    ScopedEnv home("HOME", GetParam().home);
    EXPECT_EQ(Application::persistentDataPath(), GetParam().expected);
}

// An absolute XDG_DATA_HOME wins, with or without a trailing slash, and the folder name is joined
// by a single slash. An unset or relative one falls back to .local/share under HOME.
INSTANTIATE_TEST_SUITE_P(Application, PersistentDataPath,
                         testing::Values(PathCase{"/xdg/data", "/home/p", "/xdg/data/quellmoor"},
                                         PathCase{"/xdg/data/", "/home/p", "/xdg/data/quellmoor"},
                                         PathCase{nullptr, "/home/p", "/home/p/.local/share/quellmoor"},
                                         PathCase{"", "/home/p", "/home/p/.local/share/quellmoor"},
                                         PathCase{"relative/data", "/home/p",
                                                  "/home/p/.local/share/quellmoor"}),
                         testing_support::PrintedCaseName());

TEST(Application, OverridesAreAbsoluteWithoutATrailingSlash) {
    ScopedEnv xdg("XDG_DATA_HOME", "/xdg");
    const std::string cwd = std::filesystem::current_path().string();
    // A relative override is resolved against the working directory and normalised:
    // "saves/./here/" loses its "." part and its last slash.
    Application::SetPersistentDataPath("saves/./here/");
    Application::SetStreamingAssetsPath("/opt/quellmoor/assets//");
    EXPECT_EQ(Application::persistentDataPath(), cwd + "/saves/here");
    EXPECT_EQ(Application::streamingAssetsPath(), "/opt/quellmoor/assets");
    // Both overrides would otherwise leak into later tests; the check below shows the path
    // following XDG_DATA_HOME again.
    Application::SetPersistentDataPath("");
    Application::SetStreamingAssetsPath("");
    EXPECT_EQ(Application::persistentDataPath(), "/xdg/quellmoor");
}

TEST(Application, StreamingAssetsLieNextToTheExecutable) {
    // On Linux this link points to the running binary, which gives the expected folder without
    // relying on the working directory.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(Application::dataPath(), exe.parent_path().string());
    EXPECT_EQ(Application::streamingAssetsPath(), exe.parent_path().string() + "/StreamingAssets");
    // The streaming folder was not set itself, so it has to follow the new data path.
    Application::SetDataPath("/games/q");
    EXPECT_EQ(Application::streamingAssetsPath(), "/games/q/StreamingAssets");
    Application::SetDataPath("");
    EXPECT_EQ(Application::platformFolderName(), "Android");
}

// Formats by three routes: C stdio, a C++ stream, which takes the global C++ locale when
// constructed, and std::to_string. The cut to three characters turns "1.500000" into "1.5", so it
// suits only values with one digit before the decimal sign.
std::string Printed(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    std::ostringstream stream;
    stream << value;
    return std::string(text) + " " + stream.str() + " " + std::to_string(value).substr(0, 3);
}

// What a process prints for 1.5 after switching to a comma-decimal locale (when one can be made from the
// folder given as LOCPATH), and then again after UseInvariantCulture. Runs in a child process so that the
// locale switch and glibc's locale cache stay out of the test process.
std::string PrintedInLocale(const std::string& locales) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return "pipe failed";
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("LOCPATH", locales.c_str(), 1);
        std::string seen = "none";
        // LOCPATH must be set before this call. A null result means the locale is not available;
        // the std::locale constructor would throw in that case, so it runs only after this
        // succeeds.
        if (std::setlocale(LC_ALL, "de_DE.UTF-8")) {
            std::locale::global(std::locale("de_DE.UTF-8"));
            seen = Printed(1.5);
        }
        Application::UseInvariantCulture();
        // With a null second argument setlocale only reports the current name, so the text ends in
        // the C and C++ locale names.
        seen += " | " + Printed(1.5) + " | " + std::setlocale(LC_ALL, nullptr) + " " + std::locale().name();
        // The child then leaves through _exit, which skips the exit handlers and the flushing of
        // stdio buffers it inherited from the test process.
        [[maybe_unused]] auto written = ::write(pipeFds[1], seen.data(), seen.size());
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    // The parent closed its own write end first; while any copy of it stays open, read would wait
    // instead of reporting the end of the data.
    std::string result;
    char buffer[256];
    for (ssize_t got; (got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) result.append(buffer, got);
    ::close(pipeFds[0]);
    ::waitpid(child, nullptr, 0);
    return result;
}

// A library that switches to the machine's locale must not change how the game writes numbers once the
// invariant culture is set again.
TEST(Application, InvariantCultureWritesPointDecimals) {
    testing_support::TempFolder folder;
    // The output is named de_DE.UTF-8 inside the folder later used as LOCPATH, which is how
    // setlocale finds it by that name.
    const std::string compile =
        "localedef -i de_DE -f UTF-8 '" + (folder / "de_DE.UTF-8") + "' >/dev/null 2>&1";
    const bool made = std::system(compile.c_str()) == 0;
    const std::string seen = PrintedInLocale(folder.path().string());
    if (made) {
        EXPECT_EQ(seen, "1,5 1,5 1,5 | 1.5 1.5 1.5 | C C");
    } else {
        std::cout << "No comma-decimal locale could be made; checked the classic locale only.\n";
        EXPECT_EQ(seen, "none | 1.5 1.5 1.5 | C C");
    }
    // Asked in the test process, whose locale the child could not touch.
    EXPECT_EQ(Application::currentCulture(), "en-US");
}

}  // namespace
