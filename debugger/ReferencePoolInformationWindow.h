#pragma once

#include <string>
#include <utility>
#include <vector>

#include "debugger/ScrollableDebuggerWindowBase.h"
#include "framework/ReferencePoolInfo.h"

namespace CommonGameModule::Debugger {

// The framework's reference pools with their counters, grouped by the assembly of each pooled class (the
// top namespace of its full name) in the order the pools list them, and sorted within a group by short or,
// while the toggle is on, full class name.
class ReferencePoolInformationWindow : public debugger::ScrollableDebuggerWindowBase {
public:
    using Group = std::pair<std::string, std::vector<framework::ReferencePoolInfo>>;

    // Orders two pools by their class's full name while full names show, else by its short name.
    bool Comparison(const framework::ReferencePoolInfo& a, const framework::ReferencePoolInfo& b) const;
    // The pools by assembly, as the next draw lists them (groups in the order their assembly first shows).
    std::vector<Group> ReferencePoolInfos() const;
    // The assembly of a pooled class: the first part of its full name.
    static std::string AssemblyName(const framework::ReferencePoolInfo& info);

    bool showFullClassName() const { return m_ShowFullClassName; }
    void SetShowFullClassName(bool show) { m_ShowFullClassName = show; }

protected:
    void OnDrawScrollableWindow() override;

private:
    void DrawGroup(const Group& group) const;
    std::string ClassName(const framework::ReferencePoolInfo& info) const;

    std::vector<Group> m_ReferencePoolInfos;
    bool m_ShowFullClassName = false;
};

}  // namespace CommonGameModule::Debugger
