/*
 * Reads whole files and replaces them by writing a hidden temporary next to the target and
 * renaming it over the old file, so a reader opening the path finds either the old content or the
 * new. The temporary's name holds the writer's process id, by which a later process recognises
 * leftovers of one that has ended. The first replacement in a folder sweeps them away.
 */
#include "platform/File.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Returns false so callers can report and return in one expression. The code is a parameter
// because errno may change before the message is built.
bool Fail(std::string* error, const std::string& what, const std::string& path, int code) {
    if (error) *error = what + " '" + path + "': " + std::strerror(code);
    return false;
}

constexpr std::string_view kTemporaryMark = ".tmp";

// A name no other writer uses at the same time: hidden, next to the target, ".<name>.tmp<pid>-<count>".
std::string TemporaryPathFor(const std::string& path) {
    // The count separates writers within this process, the process id those of different
    // processes.
    static std::atomic<unsigned> counter{0};
    const fs::path target(path);
    const fs::path name = "." + target.filename().string() + std::string(kTemporaryMark) +
                          std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
    // Staying in the target's folder keeps both names on one file system, which rename needs.
    return (target.parent_path() / name).string();
}

bool AllDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The process id in a temporary name of TemporaryPathFor's form, or none for any other name.
std::optional<pid_t> WriterOf(std::string_view name) {
    const auto mark = name.rfind(kTemporaryMark);
    // At least one character must stand between the leading dot and the mark.
    // ".save.json.tmp4242-0" passes and yields 4242.
    if (!name.starts_with('.') || mark == std::string_view::npos || mark < 2) return std::nullopt;
    const std::string_view tail = name.substr(mark + kTemporaryMark.size());
    const auto dash = tail.find('-');
    if (dash == std::string_view::npos || !AllDigits(tail.substr(0, dash)) ||
        !AllDigits(tail.substr(dash + 1)))
        return std::nullopt;
    const std::string_view digits = tail.substr(0, dash);
    // Nine digits fit a 32-bit id, so neither stol nor the cast can overflow.
    if (digits.size() > 9) return std::nullopt;
    return static_cast<pid_t>(std::stol(std::string(digits)));
}

bool IsGone(pid_t pid) {
    // Signal 0 sends nothing and just tests for the process. Errors other than ESRCH, such as a
    // lack of permission, mean it may still be running.
    return pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH;
}

// Once per folder and process: a later write into the folder finds nothing new to remove.
void SweepOnce(const std::string& folder) {
    static std::mutex mutex;
    static std::set<std::string> swept;
    {
        const std::lock_guard lock(mutex);
        if (!swept.insert(folder).second) return;
    }
    File::RemoveStaleTemporaries(folder);
}

bool SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    // close may overwrite errno, and ReplaceWhole reads the sync error from it after this returns.
    const int code = errno;
    ::close(fd);
    errno = code;
    return synced;
}

bool WriteFully(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // A write may take just part of the bytes, so the loop goes on with what is left.
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::optional<std::string> File::ReadAll(const std::string& path, std::string* error, std::size_t limit) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        Fail(error, "cannot read", path, errno);
        return std::nullopt;
    }
    std::string content;
    char buffer[65536];
    for (;;) {
        // Checked after each chunk, so memory exceeds the limit by one buffer at most; a file of
        // exactly limit bytes is accepted.
        if (content.size() > limit) {
            ::close(fd);
            if (error) *error = "cannot read '" + path + "': larger than " + std::to_string(limit) + " bytes";
            return std::nullopt;
        }
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            const int code = errno;
            ::close(fd);
            Fail(error, "cannot read", path, code);
            return std::nullopt;
        }
        if (got == 0) break;
        content.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return content;
}

std::error_code File::ReplaceWhole(const std::string& path, std::string_view bytes, bool durable) {
    const std::string folder = fs::path(path).parent_path().string();
    SweepOnce(folder);
    const std::string temporary = TemporaryPathFor(path);
    // O_EXCL makes an existing file of that name an error instead of overwriting it.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return {errno, std::generic_category()};
    // Synced before the rename, so that after a crash the final name does not lead to content that
    // never reached the disk.
    const bool written = WriteFully(fd, bytes) && (!durable || ::fsync(fd) == 0);
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    const int closeError = errno;
    // The rename is tried only after a complete write and a good close. The error is picked from
    // the step that failed, before unlink can change errno.
    if (!written || !closed || ::rename(temporary.c_str(), path.c_str()) != 0) {
        const int code = !written ? writeError : !closed ? closeError : errno;
        ::unlink(temporary.c_str());
        return {code, std::generic_category()};
    }
    // The new content is already in place here, so an error from this step does not mean that the
    // old file is still there.
    if (durable && !SyncFolder(folder)) return {errno, std::generic_category()};
    return {};
}

void File::RemoveStaleTemporaries(const std::string& folder) {
    std::error_code code;
    for (fs::directory_iterator it(folder.empty() ? "." : folder, code), end; !code && it != end;
         it.increment(code)) {
        const auto writer = WriterOf(it->path().filename().string());
        std::error_code ignored;
        // Removal is best effort: a file that cannot be deleted is passed over.
        if (writer && IsGone(*writer) && it->is_regular_file(ignored)) fs::remove(it->path(), ignored);
    }
}

bool File::WriteAllAtomic(const std::string& path, std::string_view bytes, std::string* error) {
    const std::error_code code = ReplaceWhole(path, bytes, true);
    return !code || Fail(error, "cannot write", path, code.value());
}

bool File::CreateDirectories(const std::string& path, std::string* error) {
    std::error_code code;
    fs::create_directories(path, code);
    std::error_code probe;
    // The outcome decides, not the error code, so a folder that already exists or that another
    // process has just made counts as success.
    if (fs::is_directory(path, probe)) return true;
    return Fail(error, "cannot create the folder", path, code ? code.value() : ENOTDIR);
}

bool File::Exists(const std::string& path) {
    // With an error code given, a path that cannot be examined counts as absent instead of
    // throwing.
    std::error_code code;
    return fs::exists(path, code);
}

bool File::Rename(const std::string& from, const std::string& to, std::string* error) {
    // An existing file at the new name is replaced.
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    return Fail(error, "cannot rename", from, errno);
}

}  // namespace platform
