/*
 * Takes a snapshot of the loaded objects of one kind when the button is pressed and draws it as a
 * table. TakeSample fills the list and the totals, sorts the list, then calls MarkDuplicates,
 * which compares neighbours only and so depends on that sort. SampleText and the drawing read the
 * stored result, so between presses the page shows the old snapshot.
 */
#include "debugger/RuntimeMemoryInformationWindow.h"

#include <algorithm>

#include "framework/Utility.h"
#include "platform/CultureText.h"
#include "platform/gui/Gui.h"

namespace debugger {

namespace gui = platform::gui;
using framework::Utility::Text;

namespace {

std::string Marked(const std::string& text, bool highlight) {
    return highlight ? Text::Format("<color=yellow>{0}</color>", text) : text;
}

}  // namespace

RuntimeMemoryInformationWindow::RuntimeMemoryInformationWindow(platform::LoadedObjectKind kind,
                                                               std::string kindName)
    : m_Kind(kind), m_KindName(std::move(kindName)) {}

void RuntimeMemoryInformationWindow::TakeSample() {
    m_SampleTime = platform::DateTime::Now();
    // The totals and the list start afresh, because the loop and MarkDuplicates only add to them.
    m_SampleSize = 0;
    m_DuplicateSampleSize = 0;
    m_DuplicateSimpleCount = 0;
    m_Samples.clear();
    for (platform::LoadedObject& object : platform::LoadedObjects::Find(m_Kind)) {
        m_SampleSize += object.size;
        // The name and type are moved out of the found object, so neither may be read from it
        // after this line.
        m_Samples.emplace_back(std::move(object.name), std::move(object.type), object.size);
    }
    // Size decides first; type and name break ties, which brings equal entries next to each other
    // for MarkDuplicates.
    std::stable_sort(m_Samples.begin(), m_Samples.end(), [](const Sample& a, const Sample& b) {
        if (a.Size != b.Size) return a.Size > b.Size;
        if (const int type = platform::CompareCultureText(a.Type, b.Type)) return type < 0;
        return platform::CompareCultureText(a.Name, b.Name) < 0;
    });
    MarkDuplicates();
}

// The first entry of a run stays unmarked and only the repeats count: three equal entries of 100
// bytes give a count of 2 and a size of 200. Starting at 1 also makes an empty or single-entry
// list a no-op.
void RuntimeMemoryInformationWindow::MarkDuplicates() {
    for (std::size_t i = 1; i < m_Samples.size(); ++i) {
        Sample& sample = m_Samples[i];
        const Sample& before = m_Samples[i - 1];
        if (sample.Name != before.Name || sample.Type != before.Type || sample.Size != before.Size) continue;
        sample.Highlight = true;
        ++m_DuplicateSimpleCount;
        m_DuplicateSampleSize += sample.Size;
    }
}

std::string RuntimeMemoryInformationWindow::SampleText() const {
    if (!m_SampleTime) return Text::Format("<b>Please take sample for {0} first.</b>", m_KindName);
    const std::string time = m_SampleTime->ToString("yyyy-MM-dd HH:mm:ss");
    const int count = static_cast<int>(m_Samples.size());
    if (m_DuplicateSimpleCount == 0)
        return Text::Format("<b>{0} {1}s ({2}) obtained at {3}.</b>", count, m_KindName,
                            GetByteLengthString(m_SampleSize), time);
    return Text::Format("<b>{0} {1}s ({2}) obtained at {3}, while {4} {1}s ({5}) might be duplicated.</b>",
                        count, m_KindName, GetByteLengthString(m_SampleSize), time, m_DuplicateSimpleCount,
                        GetByteLengthString(m_DuplicateSampleSize));
}

void RuntimeMemoryInformationWindow::OnDrawScrollableWindow() {
    gui::Label(Text::Format("<b>{0} Runtime Memory Information</b>", m_KindName));
    gui::BeginVertical({}, gui::GroupStyle::Box);
    if (gui::Button(Text::Format("Take Sample for {0}", m_KindName), {.height = 30.0f})) TakeSample();
    gui::Label(SampleText());
    if (m_SampleTime && !m_Samples.empty()) {
        gui::BeginHorizontal();
        gui::Label(Text::Format("<b>{0} Name</b>", m_KindName));
        gui::Label("<b>Type</b>", {.width = 240.0f});
        gui::Label("<b>Size</b>", {.width = 80.0f});
        gui::EndHorizontal();
        // Only the rows are capped: with 1000 samples the line above still reports 1000 and their
        // full size, while the 300 largest are listed.
        const std::size_t shown = std::min<std::size_t>(m_Samples.size(), ShowSampleCount);
        for (std::size_t i = 0; i < shown; ++i) {
            const Sample& sample = m_Samples[i];
            gui::BeginHorizontal();
            gui::Label(Marked(sample.Name, sample.Highlight));
            gui::Label(Marked(sample.Type, sample.Highlight), {.width = 240.0f});
            gui::Label(Marked(GetByteLengthString(sample.Size), sample.Highlight), {.width = 80.0f});
            gui::EndHorizontal();
        }
    }
    gui::EndVertical();
}

}  // namespace debugger
