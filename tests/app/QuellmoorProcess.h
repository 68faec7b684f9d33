#pragma once

#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>

namespace app_tests {

using Environment = std::vector<std::pair<std::string, std::string>>;

// The quellmoor executable in a child process, its standard output and error read together.
class Quellmoor {
public:
    explicit Quellmoor(const std::vector<std::string>& args, const std::vector<std::string>& unsetEnv = {},
                       const Environment& setEnv = {});
    ~Quellmoor();
    Quellmoor(const Quellmoor&) = delete;
    Quellmoor& operator=(const Quellmoor&) = delete;

    void Signal(int signal);
    // Reads the output until it holds the fragment; false when the output ends first or a minute passes.
    bool WaitFor(const std::string& fragment);
    // The exit status, after reading all output; -1 when the output does not end within a minute.
    int Wait();

    std::string output;

private:
    // False at the end of the output.
    bool ReadSome();

    pid_t pid_ = -1;
    int out_ = -1;
    int status_ = 0;
    bool exited_ = false;
};

struct Result {
    int exitCode;
    std::string output;
};

Result RunQuellmoor(const std::vector<std::string>& args, const std::vector<std::string>& unsetEnv = {},
                    const Environment& setEnv = {});

// The streaming-assets folder the build packed from content/.
std::string PackagedAssets();

}  // namespace app_tests
