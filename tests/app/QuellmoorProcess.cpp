/*
 * Runs the executable in a child process whose standard output and error share one pipe. ReadSome
 * moves the pipe's text into output, and both WaitFor and Wait call it in a loop, each with a
 * limit of 60 seconds. RunQuellmoor wraps the whole sequence for runs that need no signal.
 */
#include "tests/app/QuellmoorProcess.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace app_tests {

Quellmoor::Quellmoor(const std::vector<std::string>& args, const std::vector<std::string>& unsetEnv,
                     const Environment& setEnv) {
    const char* exe = std::getenv("QUELLMOOR_EXE");
    if (!exe) throw std::runtime_error("QUELLMOOR_EXE is not set");
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error("pipe failed");
    pid_ = ::fork();
    if (pid_ == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        ::dup2(fds[1], STDERR_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        // From here to execv the changes touch the child's environment alone; the test process
        // keeps its own.
        for (const auto& name : unsetEnv) ::unsetenv(name.c_str());
        for (const auto& [name, value] : setEnv) ::setenv(name.c_str(), value.c_str(), 1);
        std::vector<char*> argv{const_cast<char*>(exe)};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(exe, argv.data());
        ::_exit(127);
    }
    ::close(fds[1]);
    out_ = fds[0];
}

Quellmoor::~Quellmoor() {
    // A test that returns early, on a failed ASSERT for one, leaves the child running; it is
    // killed and reaped here.
    if (pid_ > 0 && !exited_) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    ::close(out_);
}

void Quellmoor::Signal(int signal) {
    ::kill(pid_, signal);
}

bool Quellmoor::WaitFor(const std::string& fragment) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (output.find(fragment) == std::string::npos) {
        if (!ReadSome() || std::chrono::steady_clock::now() > deadline) return false;
    }
    return true;
}

int Quellmoor::Wait() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Reads to the end before reaping, as a child blocked on a full pipe would never exit.
    while (ReadSome()) {
        if (std::chrono::steady_clock::now() > deadline) return -1;
    }
    if (::waitpid(pid_, &status_, 0) != pid_) return -1;
    exited_ = true;
    // A normal exit with 2 gives 2; death by a signal gives -1.
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
}

bool Quellmoor::ReadSome() {
    pollfd p{out_, POLLIN, 0};
    // A quiet second counts as "still open", which lets the callers look at their deadlines.
    if (::poll(&p, 1, 1000) <= 0) return true;
    char buffer[4096];
    const ssize_t got = ::read(out_, buffer, sizeof buffer);
    // read gives 0 once no process holds the write end.
    if (got <= 0) return false;
    output.append(buffer, static_cast<std::size_t>(got));
    return true;
}

Result RunQuellmoor(const std::vector<std::string>& args, const std::vector<std::string>& unsetEnv,
                    const Environment& setEnv) {
    Quellmoor q(args, unsetEnv, setEnv);
    const int code = q.Wait();
    return {code, q.output};
}

std::string PackagedAssets() {
    return std::string(QUELLMOOR_BINARY_DIR) + "/app/StreamingAssets";
}

}  // namespace app_tests
