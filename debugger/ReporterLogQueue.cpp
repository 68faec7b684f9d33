/*
 * Entries wait in one deque under the lock; Drain swaps that deque for an empty one and works
 * through it unlocked, while m_DrainingThread tells Push when its caller is the drain itself.
 */
#include "debugger/ReporterLogQueue.h"

#include <utility>

namespace CommonGameModule::Debugger {

void ReporterLogQueue::Push(ReporterLog log) {
    if (m_DrainingThread.load() == std::this_thread::get_id()) {
        m_Batch->push_back(std::move(log));
        return;
    }
    std::lock_guard lock(m_Mutex);
    m_Bytes += log.GetMemoryUsage();
    m_Logs.push_back(std::move(log));
    // The newest entry stays even when it alone is over the limit.
    while (m_Bytes > m_LimitBytes && m_Logs.size() > 1) {
        m_Bytes -= m_Logs.front().GetMemoryUsage();
        m_Logs.pop_front();
    }
    m_Count.store(m_Logs.size());
}

// A lower limit takes effect at the next Push.
void ReporterLogQueue::SetLimitBytes(double bytes) {
    std::lock_guard lock(m_Mutex);
    m_LimitBytes = bytes;
}

void ReporterLogQueue::Drain(const std::function<void(const ReporterLog&)>& add) {
    // Declared before pass, so it outlives the destructor that clears m_Batch.
    std::deque<ReporterLog> batch;
    {
        std::lock_guard lock(m_Mutex);
        batch.swap(m_Logs);
        m_Bytes = 0.0;
        m_Count.store(0);
    }
    // Ends the pass also when adding throws, so that later captures on this thread queue again.
    struct Pass {
        ReporterLogQueue& queue;
        ~Pass() {
            queue.m_DrainingThread.store(std::thread::id());
            queue.m_Batch = nullptr;
        }
    } pass{*this};
    m_Batch = &batch;
    m_DrainingThread.store(std::this_thread::get_id());
    while (!batch.empty()) {
        const ReporterLog log = std::move(batch.front());
        batch.pop_front();
        add(log);
    }
}

}  // namespace CommonGameModule::Debugger
