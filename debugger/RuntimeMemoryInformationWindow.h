#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "debugger/ScrollableDebuggerWindowBase.h"
#include "platform/DateTime.h"
#include "platform/LoadedObjects.h"

namespace debugger {

// The memory page of one kind of object: on the tester's request, a snapshot of the objects of that kind,
// largest first, with runs of equal name, type and size marked as likely duplicates. At most
// ShowSampleCount rows are listed.
class RuntimeMemoryInformationWindow : public ScrollableDebuggerWindowBase {
public:
    static constexpr int ShowSampleCount = 300;

    struct Sample {
        Sample(std::string name, std::string type, std::int64_t size)
            : Name(std::move(name)), Type(std::move(type)), Size(size) {}
        std::string Name;
        std::string Type;
        std::int64_t Size;
        bool Highlight = false;
    };

    // The kind's name shows in the page's texts ("Texture": "Take Sample for Texture").
    RuntimeMemoryInformationWindow(platform::LoadedObjectKind kind, std::string kindName);

    void TakeSample();

    const std::string& kindName() const { return m_KindName; }
    const std::vector<Sample>& samples() const { return m_Samples; }
    std::int64_t sampleSize() const { return m_SampleSize; }
    std::int64_t duplicateSampleSize() const { return m_DuplicateSampleSize; }
    int duplicateSampleCount() const { return m_DuplicateSimpleCount; }
    const std::optional<platform::DateTime>& sampleTime() const { return m_SampleTime; }
    // The line above the list: the request for a snapshot, or what the last one found.
    std::string SampleText() const;

protected:
    void OnDrawScrollableWindow() override;

private:
    void MarkDuplicates();

    platform::LoadedObjectKind m_Kind;
    std::string m_KindName;
    std::vector<Sample> m_Samples;
    std::optional<platform::DateTime> m_SampleTime;
    std::int64_t m_SampleSize = 0;
    std::int64_t m_DuplicateSampleSize = 0;
    int m_DuplicateSimpleCount = 0;
};

}  // namespace debugger
