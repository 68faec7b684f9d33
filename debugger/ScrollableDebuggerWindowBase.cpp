/*
 * Wraps each page's content in a scroll view whose position is kept between draws, and supplies
 * the shared row layout and byte-size text.
 */
#include "debugger/ScrollableDebuggerWindowBase.h"

#include "framework/Utility.h"
#include "platform/gui/Gui.h"

namespace debugger {

namespace gui = platform::gui;

void ScrollableDebuggerWindowBase::Initialize(const std::vector<std::any>&) {}

void ScrollableDebuggerWindowBase::OnUpdate(float, float) {}

void ScrollableDebuggerWindowBase::OnDraw() {
    // The returned position must be stored, or the view would not keep its scrolling.
    m_ScrollPosition = gui::BeginScrollView(m_ScrollPosition);
    OnDrawScrollableWindow();
    gui::EndScrollView();
}

void ScrollableDebuggerWindowBase::DrawItem(const std::string& title, const std::string& content) {
    gui::BeginHorizontal();
    gui::Label(title, {.width = TitleWidth});
    gui::Label(content);
    gui::EndHorizontal();
}

// Units step by 1024: 1536 fails the first test, becomes 1.5 and prints "1.50 KB". Values under
// 1024, negative ones included, print as plain bytes.
std::string ScrollableDebuggerWindowBase::GetByteLengthString(std::int64_t byteLength) {
    static const char* const kUnits[] = {"KB", "MB", "GB", "TB", "PB"};
    if (byteLength < 1024) return framework::Utility::Text::Format("{0} Bytes", byteLength);
    float value = static_cast<float>(byteLength);
    std::int64_t limit = 1024;
    for (const char* unit : kUnits) {
        value *= 1.0f / 1024.0f;
        if (limit <= (INT64_MAX >> 10) && byteLength < limit * 1024)
            return framework::Utility::Text::Format("{0:F2} ", value) + unit;
        limit *= 1024;
    }
    return framework::Utility::Text::Format("{0:F2} EB", value * (1.0f / 1024.0f));
}

}  // namespace debugger
