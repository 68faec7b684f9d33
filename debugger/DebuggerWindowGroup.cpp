/*
 * Keeps one level of the window tree and resolves slash-separated paths by recursion: each group
 * takes the first name off the path and hands the rest to the child group of that name. Lookup,
 * registration, selection and removal all follow this pattern and act on the child list at the
 * last level. The cached name list has to be rebuilt after each change to the children, since the
 * host matches tab positions to child indices. The selected index is not checked when set;
 * SelectedWindow checks it on reading.
 */
#include "debugger/DebuggerWindowGroup.h"

#include <algorithm>
#include <optional>

#include "framework/GameFrameworkException.h"

namespace debugger {
namespace {

// A path split at its first '/': a group's name and the path inside it. None when the path names a child
// of this group: it has no '/', or its only '/' ends it ("Tools/" names a window "Tools/").
std::optional<std::pair<std::string, std::string>> SplitPath(const std::string& path) {
    // "Information/Input/Touch" gives "Information" and "Input/Touch". The rest is never empty,
    // because a '/' at the very end does not split.
    const auto slash = path.find('/');
    if (slash == std::string::npos || slash == path.size() - 1) return std::nullopt;
    return std::pair{path.substr(0, slash), path.substr(slash + 1)};
}

}  // namespace

int DebuggerWindowGroup::DebuggerWindowCount() const {
    return static_cast<int>(m_DebuggerWindows.size());
}

// A negative index names no child either, though the index is never meant to be negative.
std::shared_ptr<IDebuggerWindow> DebuggerWindowGroup::SelectedWindow() const {
    if (m_SelectedIndex < 0 || m_SelectedIndex >= DebuggerWindowCount()) return nullptr;
    return m_DebuggerWindows[static_cast<std::size_t>(m_SelectedIndex)].second;
}

std::shared_ptr<IDebuggerWindow> DebuggerWindowGroup::GetDebuggerWindow(const std::string& path) const {
    if (path.empty()) return nullptr;
    const auto split = SplitPath(path);
    if (!split) return FindChildWindow(path);
    const DebuggerWindowGroup* group = FindChildGroup(split->first);
    // A child that is a plain window has nothing beneath it, so a path leading through it finds
    // nothing.
    return group ? group->GetDebuggerWindow(split->second) : nullptr;
}

void DebuggerWindowGroup::RegisterDebuggerWindow(const std::string& path,
                                                 std::shared_ptr<IDebuggerWindow> debuggerWindow) {
    if (path.empty()) throw framework::GameFrameworkException("Path is invalid.");
    const auto split = SplitPath(path);
    if (!split) {
        // Groups are found here too, so a window cannot take the name of an existing group.
        if (FindChildWindow(path))
            throw framework::GameFrameworkException("Debugger window has been registered.");
        m_DebuggerWindows.emplace_back(path, std::move(debuggerWindow));
        RebuildWindowNames();
        return;
    }
    const auto& [name, rest] = *split;
    if (DebuggerWindowGroup* group = FindChildGroup(name)) {
        group->RegisterDebuggerWindow(rest, std::move(debuggerWindow));
        return;
    }
    if (FindChildWindow(name))
        throw framework::GameFrameworkException(
            "Debugger window has been registered, can not create debugger window group.");
    // The new group can be listed before the inner registration: the rest of the path is not empty
    // and the group has no children yet, so neither of the checks above can throw and leave an
    // empty group behind.
    auto group = std::make_shared<DebuggerWindowGroup>();
    m_DebuggerWindows.emplace_back(name, group);
    RebuildWindowNames();
    group->RegisterDebuggerWindow(rest, std::move(debuggerWindow));
}

void DebuggerWindowGroup::Initialize(const std::vector<std::any>& /*args*/) {}

// A copy is walked: a child's Shutdown may unregister windows of this group.
void DebuggerWindowGroup::Shutdown() {
    const std::vector<Child> children = m_DebuggerWindows;
    for (const auto& [name, window] : children) window->Shutdown();
    m_DebuggerWindows.clear();
    RebuildWindowNames();
}

void DebuggerWindowGroup::OnEnter() {
    if (auto window = SelectedWindow()) window->OnEnter();
}

void DebuggerWindowGroup::OnLeave() {
    if (auto window = SelectedWindow()) window->OnLeave();
}

void DebuggerWindowGroup::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    if (auto window = SelectedWindow()) window->OnUpdate(elapseSeconds, realElapseSeconds);
}

void DebuggerWindowGroup::OnDraw() {}

// Moves indices only; no OnEnter or OnLeave is sent from here. Outer levels are switched first and
// stay switched when a deeper name is not found.
bool DebuggerWindowGroup::SelectDebuggerWindow(const std::string& path) {
    if (path.empty()) return false;
    const auto split = SplitPath(path);
    if (!split) return SelectChildWindow(path);
    DebuggerWindowGroup* group = FindChildGroup(split->first);
    if (!group || !SelectChildWindow(split->first)) return false;
    return group->SelectDebuggerWindow(split->second);
}

bool DebuggerWindowGroup::UnregisterDebuggerWindow(const std::string& path) {
    if (path.empty()) return false;
    if (const auto split = SplitPath(path)) {
        DebuggerWindowGroup* group = FindChildGroup(split->first);
        return group && group->UnregisterDebuggerWindow(split->second);
    }
    const auto found = std::find_if(m_DebuggerWindows.begin(), m_DebuggerWindows.end(),
                                    [&](const Child& child) { return child.first == path; });
    if (found == m_DebuggerWindows.end()) return false;
    // Erasing invalidates the iterator and drops the list's reference, so this copy keeps the
    // window alive for its Shutdown. By then the window is off the list and can no longer be found
    // by its path.
    const std::shared_ptr<IDebuggerWindow> window = found->second;
    // The selected index stays as it is. With three children and index 2 selected, a removal
    // leaves the index past the end, SelectedWindow returns null and the host falls back to the
    // first tab.
    m_DebuggerWindows.erase(found);
    window->Shutdown();
    RebuildWindowNames();
    return true;
}

std::shared_ptr<IDebuggerWindow> DebuggerWindowGroup::FindChildWindow(const std::string& name) const {
    for (const auto& [childName, window] : m_DebuggerWindows)
        if (childName == name) return window;
    return nullptr;
}

// Null both for an unknown name and for a child that is not a group. The raw pointer is valid only
// while the child list holds the group.
DebuggerWindowGroup* DebuggerWindowGroup::FindChildGroup(const std::string& name) const {
    return dynamic_cast<DebuggerWindowGroup*>(FindChildWindow(name).get());
}

bool DebuggerWindowGroup::SelectChildWindow(const std::string& name) {
    for (std::size_t i = 0; i < m_DebuggerWindows.size(); ++i) {
        if (m_DebuggerWindows[i].first != name) continue;
        m_SelectedIndex = static_cast<int>(i);
        return true;
    }
    return false;
}

void DebuggerWindowGroup::RebuildWindowNames() {
    m_DebuggerWindowNames.clear();
    for (const auto& [name, window] : m_DebuggerWindows) m_DebuggerWindowNames.push_back(name);
}

}  // namespace debugger
