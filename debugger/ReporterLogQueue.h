#pragma once

#include <atomic>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "debugger/ReporterLog.h"

namespace CommonGameModule::Debugger {

// The log viewer's capture queue: any thread appends under the queue's lock; the main thread drains it.
//
// The drain takes the queued entries out under the lock and adds them with the lock released, so that
// adding, which may write to the engine's log, never calls out while the logging threads wait on the lock.
// An entry logged by the draining thread itself while it adds (the memory-limit line) joins the entries of
// the same pass, behind them, as it would in a queue read to its end. While nothing drains (another tab is
// shown) the queue keeps at most the viewer's memory limit in entries, dropping the oldest: the viewer
// would clear them on reaching that limit anyway.
class ReporterLogQueue {
public:
    // Any thread.
    void Push(ReporterLog log);
    bool HasLogs() const { return m_Count.load() > 0; }
    std::size_t Count() const { return m_Count.load(); }
    // The most bytes (as the entries count them) kept while waiting.
    void SetLimitBytes(double bytes);

    // Main thread: hands every queued entry to add, oldest first, and empties the queue.
    void Drain(const std::function<void(const ReporterLog&)>& add);

private:
    mutable std::mutex m_Mutex;
    std::deque<ReporterLog> m_Logs;
    double m_Bytes = 0.0;
    double m_LimitBytes = 20.0 * 1024.0 * 1024.0;
    std::atomic<std::size_t> m_Count{0};
    std::atomic<std::thread::id> m_DrainingThread{};
    std::deque<ReporterLog>* m_Batch =
        nullptr;  // the pass being drained, touched by the draining thread only
};

}  // namespace CommonGameModule::Debugger
