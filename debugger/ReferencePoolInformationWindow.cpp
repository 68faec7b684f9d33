/*
 * Draws the reference pools and their counters as one table per assembly. Each draw takes the
 * totals, then the toggle, then a fresh list of groups, and DrawGroup() sorts and prints each
 * group. The toggle decides the name shown, the column heading and the sort key together.
 */
#include "debugger/ReferencePoolInformationWindow.h"

#include <algorithm>

#include "debugger/InformationText.h"
#include "framework/ReferencePool.h"
#include "framework/TypeRegistration.h"
#include "framework/Utility.h"
#include "platform/gui/Gui.h"

namespace CommonGameModule::Debugger {

namespace gui = platform::gui;
using debugger::InformationText;
using framework::ReferencePoolInfo;

namespace {

constexpr float kCounterWidth = 60.0f;

// Headings and values both go through here, so they share one width.
void CounterLabel(const std::string& text) {
    gui::Label(text, {.width = kCounterWidth});
}

}  // namespace

std::string ReferencePoolInformationWindow::AssemblyName(const ReferencePoolInfo& info) {
    // The text before the first dot counts as the assembly: "framework.net.Packet" gives
    // "framework", and a name without a dot gives an empty string.
    const std::string fullName = framework::TypeFullName(info.Type());
    const std::size_t dot = fullName.find('.');
    return dot == std::string::npos ? std::string() : fullName.substr(0, dot);
}

std::string ReferencePoolInformationWindow::ClassName(const ReferencePoolInfo& info) const {
    return m_ShowFullClassName ? framework::TypeFullName(info.Type()) : framework::TypeShortName(info.Type());
}

bool ReferencePoolInformationWindow::Comparison(const ReferencePoolInfo& a,
                                                const ReferencePoolInfo& b) const {
    // Must stay a strict less-than, as the sort needs. It compares character codes, so "Zeta"
    // comes before "alpha".
    return ClassName(a) < ClassName(b);
}

std::vector<ReferencePoolInformationWindow::Group> ReferencePoolInformationWindow::ReferencePoolInfos()
    const {
    std::vector<Group> groups;
    for (const ReferencePoolInfo& info : framework::ReferencePool::GetAllReferencePoolInfos()) {
        const std::string assembly = AssemblyName(info);
        // A linear search keeps the groups in the order first met, where a map would sort them:
        // pools from B, A, B give B with two pools, then A with one.
        auto it =
            std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.first == assembly; });
        // The iterator must be taken from insert, since growing the vector invalidates older ones
        // and the next line writes through it.
        if (it == groups.end()) it = groups.insert(groups.end(), {assembly, {}});
        it->second.push_back(info);
    }
    return groups;
}

void ReferencePoolInformationWindow::OnDrawScrollableWindow() {
    gui::Label("<b>Reference Pool Information</b>");
    gui::BeginVertical({}, gui::GroupStyle::Box);
    DrawItem("Enable Strict Check", InformationText::Bool(framework::ReferencePool::EnableStrictCheck()));
    DrawItem("Reference Pool Count", InformationText::Int(framework::ReferencePool::Count()));
    gui::EndVertical();
    // Read before the groups are drawn, so a click changes names and order in the same draw.
    m_ShowFullClassName = gui::Toggle(m_ShowFullClassName, "Show Full Class Name");
    m_ReferencePoolInfos = ReferencePoolInfos();
    for (const Group& group : m_ReferencePoolInfos) DrawGroup(group);
}

void ReferencePoolInformationWindow::DrawGroup(const Group& group) const {
    gui::Label(framework::Utility::Text::Format("<b>Assembly: {0}</b>", group.first));
    gui::BeginVertical({}, gui::GroupStyle::Box);
    gui::BeginHorizontal();
    gui::Label(m_ShowFullClassName ? "<b>Full Class Name</b>" : "<b>Class Name</b>");
    for (const char* title :
         {"<b>Unused</b>", "<b>Using</b>", "<b>Acquire</b>", "<b>Release</b>", "<b>Add</b>", "<b>Remove</b>"})
        CounterLabel(title);
    gui::EndHorizontal();
    if (group.second.empty()) {
        gui::Label("<i>Reference Pool is Empty ...</i>");
    } else {
        // The group is const, so a copy is sorted and the stored order stays as the pools gave it.
        std::vector<ReferencePoolInfo> infos = group.second;
        // Classes from different namespaces can share a short name; the stable sort keeps such
        // rows in pool order.
        std::stable_sort(
            infos.begin(), infos.end(),
            [this](const ReferencePoolInfo& a, const ReferencePoolInfo& b) { return Comparison(a, b); });
        for (const ReferencePoolInfo& info : infos) {
            gui::BeginHorizontal();
            gui::Label(ClassName(info));
            // The counters must follow the order of the headings above, as nothing else ties a
            // number to its column.
            for (int count :
                 {info.UnusedReferenceCount(), info.UsingReferenceCount(), info.AcquireReferenceCount(),
                  info.ReleaseReferenceCount(), info.AddReferenceCount(), info.RemoveReferenceCount()})
                CounterLabel(std::to_string(count));
            gui::EndHorizontal();
        }
    }
    gui::EndVertical();
}

}  // namespace CommonGameModule::Debugger
