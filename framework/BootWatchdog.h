#pragma once

#include <functional>
#include <optional>
#include <string>

namespace framework {

// Watches the start modules while they are initialised one after another. A module that has not called back a
// second after it logged an error, or half a minute after its Init began, is reported as a boot failure
// naming the module and the first error it logged: a start that cannot go on says so instead of waiting for
// ever. Times are the run's own unscaled seconds, not wall-clock ones: a headless run steps its frames faster
// than real time and would end before a wall-clock limit, reporting success for a start that failed.
class BootWatchdog {
public:
    using Clock = std::function<double()>;

    static constexpr double kSecondsAfterError = 1.0;
    static constexpr double kStallSeconds = 30.0;

    // The clock answers seconds; the default is the engine's unscaled time.
    explicit BootWatchdog(Clock clock = {});
    ~BootWatchdog();
    BootWatchdog(const BootWatchdog&) = delete;
    BootWatchdog& operator=(const BootWatchdog&) = delete;

    // The module's Init begins; the errors logged from now on are its errors.
    void Watch(const std::string& moduleName);
    // The module called back.
    void Done();
    // Once a frame: reports the watched module when it is stuck, once.
    void Check();

private:
    void Listen(bool on);

    Clock clock_;
    std::string module_;
    bool watching_ = false;
    bool reported_ = false;
    double began_ = 0.0;
    std::optional<double> errorAt_;
    std::string firstError_;
    int subscription_ = 0;
};

}  // namespace framework
