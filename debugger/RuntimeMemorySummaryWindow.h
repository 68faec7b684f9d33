#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "debugger/ScrollableDebuggerWindowBase.h"
#include "platform/DateTime.h"

namespace debugger {

// The memory summary page: on the tester's request, a snapshot of every object in memory counted and
// summed by type, largest types first.
class RuntimeMemorySummaryWindow : public ScrollableDebuggerWindowBase {
public:
    struct Record {
        explicit Record(std::string name) : Name(std::move(name)) {}
        std::string Name;
        int Count = 0;
        std::int64_t Size = 0;
    };

    void TakeSample();

    const std::vector<Record>& records() const { return m_Records; }
    int sampleCount() const { return m_SampleCount; }
    std::int64_t sampleSize() const { return m_SampleSize; }
    // None before the first snapshot.
    const std::optional<platform::DateTime>& sampleTime() const { return m_SampleTime; }
    // The line above the table: the request for a snapshot, or what the last one found.
    std::string SampleText() const;

protected:
    void OnDrawScrollableWindow() override;

private:
    std::vector<Record> m_Records;
    std::optional<platform::DateTime> m_SampleTime;
    int m_SampleCount = 0;
    std::int64_t m_SampleSize = 0;
};

}  // namespace debugger
