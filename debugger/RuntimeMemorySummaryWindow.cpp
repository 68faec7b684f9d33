/*
 * Groups the loaded objects of every kind by type name when the button is pressed, and draws one
 * row per type. TakeSample replaces the records and totals together, so the heading line and the
 * table describe the same snapshot. Drawing only reads them.
 */
#include "debugger/RuntimeMemorySummaryWindow.h"

#include <algorithm>

#include "framework/Utility.h"
#include "platform/CultureText.h"
#include "platform/LoadedObjects.h"
#include "platform/gui/Gui.h"

namespace debugger {

namespace gui = platform::gui;
using framework::Utility::Text;

void RuntimeMemorySummaryWindow::TakeSample() {
    m_Records.clear();
    m_SampleTime = platform::DateTime::Now();
    m_SampleCount = 0;
    m_SampleSize = 0;
    for (const platform::LoadedObject& object :
         platform::LoadedObjects::Find(platform::LoadedObjectKind::All)) {
        ++m_SampleCount;
        m_SampleSize += object.size;
        // Objects of 100, 50 and 200 bytes with types A, B and A end as A with count 2 and size
        // 300, and B with count 1 and size 50.
        auto record = std::find_if(m_Records.begin(), m_Records.end(),
                                   [&](const Record& r) { return r.Name == object.type; });
        // Adding a record can reallocate the vector, so the iterator is taken again from insert
        // before it is used below.
        if (record == m_Records.end()) record = m_Records.insert(m_Records.end(), Record(object.type));
        ++record->Count;
        record->Size += object.size;
    }
    std::stable_sort(m_Records.begin(), m_Records.end(), [](const Record& a, const Record& b) {
        if (a.Size != b.Size) return a.Size > b.Size;
        // Of two types with the same total, the one with fewer and therefore larger objects comes
        // first.
        if (a.Count != b.Count) return a.Count < b.Count;
        return platform::CompareCultureText(a.Name, b.Name) < 0;
    });
}

std::string RuntimeMemorySummaryWindow::SampleText() const {
    if (!m_SampleTime) return "<b>Please take sample first.</b>";
    return Text::Format("<b>{0} Objects ({1}) obtained at {2}.</b>", m_SampleCount,
                        GetByteLengthString(m_SampleSize), m_SampleTime->ToString("yyyy-MM-dd HH:mm:ss"));
}

void RuntimeMemorySummaryWindow::OnDrawScrollableWindow() {
    gui::Label("<b>Runtime Memory Summary</b>");
    gui::BeginVertical({}, gui::GroupStyle::Box);
    // The press is handled before the text and table are drawn, so they already show the new
    // snapshot.
    if (gui::Button("Take Sample", {.height = 30.0f})) TakeSample();
    gui::Label(SampleText());
    if (m_SampleTime) {
        gui::BeginHorizontal();
        gui::Label("<b>Type</b>");
        gui::Label("<b>Count</b>", {.width = 120.0f});
        gui::Label("<b>Size</b>", {.width = 120.0f});
        gui::EndHorizontal();
        for (const Record& record : m_Records) {
            gui::BeginHorizontal();
            gui::Label(record.Name);
            gui::Label(std::to_string(record.Count), {.width = 120.0f});
            gui::Label(GetByteLengthString(record.Size), {.width = 120.0f});
            gui::EndHorizontal();
        }
    }
    gui::EndVertical();
}

}  // namespace debugger
