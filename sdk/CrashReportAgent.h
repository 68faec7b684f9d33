#pragma once

#include <cstddef>
#include <deque>
#include <exception>
#include <mutex>
#include <string>

#include "platform/Log.h"

namespace sdk {

// The crash-reporting agent: once switched on it receives every engine log line, from whichever thread
// writes it, keeps the latest ones, and when an uncaught exception reaches the engine's log (or ends the
// process) writes a report of it and of the lines before it to "CrashReport.txt" in the persistent data
// folder. Secrets are masked in everything the report carries. A newer report replaces the older one.
class CrashReportAgent {
public:
    static constexpr const char* ReportFileName = "CrashReport.txt";
    static constexpr std::size_t kKeptLines = 64;

    static CrashReportAgent& Instance();

    // Subscribes to the engine log and installs the handler for exceptions that end the process; a second
    // call changes nothing. The report goes to the persistent data folder known at this moment.
    void EnableExceptionHandler();
    // Unsubscribes and restores the previous termination handler (tests, shutdown).
    void Disable();
    bool IsEnabled() const;

    std::string ReportPath() const;
    // Writes the report of one exception at once.
    void WriteReport(const std::string& message, const std::string& stackTrace);

private:
    CrashReportAgent() = default;
    void OnLog(const std::string& message, const std::string& stackTrace, platform::LogType type);
    std::string BuildReport(const std::string& message, const std::string& stackTrace) const;
    static void OnTerminate();

    // Recursive: the termination handler may run while this thread holds it.
    mutable std::recursive_mutex mutex_;
    int subscription_ = 0;
    std::string reportPath_;
    std::deque<std::string> lines_;
    std::terminate_handler previousTerminate_ = nullptr;
};

}  // namespace sdk
