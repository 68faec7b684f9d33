/*
 * Keeps a rolling window of redacted log lines and turns an uncaught exception into a report file.
 * EnableExceptionHandler subscribes OnLog and installs OnTerminate; an exception line in the log
 * or the end of the process leads both to WriteReport, which builds the text from the kept lines
 * and replaces the file. The mutex guards the lines, path, subscription id and previous handler,
 * while a per-thread flag stops the agent from handling its own output.
 */
#include "sdk/CrashReportAgent.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "framework/AppSetting.h"
#include "platform/File.h"
#include "platform/ProcessState.h"
#include "sdk/LogRedaction.h"

namespace sdk {
namespace {

// A report written from inside the log handler must not feed its own lines back into it.
thread_local bool insideAgent = false;

// Clears the flag on every way out of the scope, exceptions included. It clears rather than
// restores, so instances must not nest; OnLog tests the flag before making one.
class InsideAgent {
public:
    InsideAgent() { insideAgent = true; }
    ~InsideAgent() { insideAgent = false; }
    InsideAgent(const InsideAgent&) = delete;
    InsideAgent& operator=(const InsideAgent&) = delete;
};

std::string UtcNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return buffer;
}

std::string CurrentExceptionText() {
    const std::exception_ptr current = std::current_exception();
    if (!current) return "terminate called without an active exception";
    try {
        // An exception_ptr cannot be inspected directly; rethrowing it here lets the catch clauses
        // sort it by type.
        std::rethrow_exception(current);
    } catch (const std::exception& error) {
        return std::string("uncaught exception: ") + error.what();
    } catch (...) {
        return "uncaught exception of an unknown type";
    }
}

}  // namespace

CrashReportAgent& CrashReportAgent::Instance() {
    static CrashReportAgent agent;
    return agent;
}

void CrashReportAgent::EnableExceptionHandler() {
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        if (subscription_ != 0) return;
        reportPath_ = framework::AppSetting::PersistentDataPath() + ReportFileName;
        lines_.clear();
    }
    // Called with mutex_ released, because lines from other threads may now enter OnLog, which
    // takes that mutex.
    const int id =
        platform::Log::Subscribe([this](const std::string& message, const std::string& stackTrace,
                                        platform::LogType type) { OnLog(message, stackTrace, type); },
                                 true);
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    subscription_ = id;
    previousTerminate_ = std::set_terminate(&CrashReportAgent::OnTerminate);
}

QUELLMOOR_PROCESS_STATE(CrashReportAgent, [] { CrashReportAgent::Instance().Disable(); });

void CrashReportAgent::Disable() {
    int id = 0;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        id = subscription_;
        if (id == 0) return;
        // Zeroed under the lock, so a second Disable returns early and the old handler is restored
        // once.
        subscription_ = 0;
        std::set_terminate(previousTerminate_);
        previousTerminate_ = nullptr;
    }
    platform::Log::Unsubscribe(id);
}

bool CrashReportAgent::IsEnabled() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return subscription_ != 0;
}

std::string CrashReportAgent::ReportPath() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return reportPath_;
}

void CrashReportAgent::OnLog(const std::string& message, const std::string& stackTrace,
                             platform::LogType type) {
    if (insideAgent) return;
    InsideAgent inside;
    if (type == platform::LogType::Exception) {
        // Runs before this message joins lines_, so the report's log section holds just the lines
        // that came earlier.
        WriteReport(message, stackTrace);
    }
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    // Redacted on entry, which is why BuildReport can copy the kept lines as they are.
    lines_.push_back("[" + std::string(platform::Log::TypeName(type)) + "] " + LogRedaction::Redact(message));
    // One line in, at most one out: the 65th line drops the first.
    if (lines_.size() > kKeptLines) lines_.pop_front();
}

// Reads lines_ without locking; WriteReport calls it with mutex_ held.
std::string CrashReportAgent::BuildReport(const std::string& message, const std::string& stackTrace) const {
    std::string report = "time: " + UtcNow() + "\n";
    report += "exception: " + LogRedaction::Redact(message) + "\n";
    if (!stackTrace.empty()) report += "stack:\n" + LogRedaction::Redact(stackTrace) + "\n";
    report += "log before it:\n";
    for (const auto& line : lines_) report += line + "\n";
    return report;
}

void CrashReportAgent::WriteReport(const std::string& message, const std::string& stackTrace) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    // The path is empty until the agent is first enabled, and Disable leaves it set.
    if (reportPath_.empty()) return;
    std::string error;
    const std::string folder = std::filesystem::path(reportPath_).parent_path().string();
    // The file is tried only once the folder exists; either failure goes to stderr instead of the
    // log that feeds this agent.
    if (!platform::File::CreateDirectories(folder, &error) ||
        !platform::File::WriteAllAtomic(reportPath_, BuildReport(message, stackTrace), &error))
        std::fprintf(stderr, "crash report not written: %s\n", error.c_str());
}

void CrashReportAgent::OnTerminate() {
    auto& agent = Instance();
    agent.WriteReport(CurrentExceptionText(), {});
    std::terminate_handler previous;
    {
        std::lock_guard<std::recursive_mutex> lock(agent.mutex_);
        // Copied under the lock and called after it, so the previous handler does not run with
        // mutex_ held.
        previous = agent.previousTerminate_;
    }
    if (previous) previous();
    // A terminate handler must not return; this covers a missing previous handler and one that
    // comes back.
    std::abort();
}

}  // namespace sdk
