#pragma once

#include <vector>

#include "debugger/InformationWindow.h"

namespace debugger {

// The quality settings in four boxes: the level (with a chooser of the levels), rendering, shadows and the
// rest.
class QualityInformationWindow : public ScrollableDebuggerWindowBase {
public:
    static std::vector<InformationRow> RenderingRows();
    static std::vector<InformationRow> ShadowsRows();
    static std::vector<InformationRow> OtherRows();

    bool applyExpensiveChanges() const { return m_ApplyExpensiveChanges; }

protected:
    void OnDrawScrollableWindow() override;

private:
    void DrawQualityLevel();
    static void DrawSection(const char* title, const std::vector<InformationRow>& rows);

    bool m_ApplyExpensiveChanges = false;
};

}  // namespace debugger
