/*
 * Draws the quality page as four titled boxes, one under the other. Three of them come from static
 * functions that build fixed rows, which DrawSection() then draws; the level box is drawn by hand
 * because it holds controls. The state of the toggle is the one thing kept between draws.
 */
#include "debugger/QualityInformationWindow.h"

#include "debugger/InformationText.h"
#include "framework/Utility.h"
#include "platform/gui/Gui.h"

namespace debugger {

namespace gui = platform::gui;
using framework::Utility::Text;
using T = InformationText;

// The renderer has no quality levels to choose from, no colour spaces, filtering, shadows, level of detail,
// texture streaming or upload queue: the level shows an empty name over an empty chooser, the facts their
// empty text or the value that means "none" (0, False).
std::vector<InformationRow> QualityInformationWindow::RenderingRows() {
    const std::string no = T::Bool(false);
    // Two numbers here are 1 rather than 0: the pixel light count and the DPI scaling factor.
    return {
        {"Active Color Space", "Gamma"},
        {"Desired Color Space", "Gamma"},
        {"Max Queued Frames", T::Int(0)},
        {"Pixel Light Count", T::Int(1)},
        {"Master Texture Limit", T::Int(0)},
        {"Anisotropic Filtering", "Disable"},
        {"Anti Aliasing", T::Int(0)},
        {"Soft Particles", no},
        {"Soft Vegetation", no},
        {"Realtime Reflection Probes", no},
        {"Billboards Face Camera Position", no},
        {"Resolution Scaling Fixed DPI Factor", T::Float(1.0f)},
        {"Texture Streaming Enabled", no},
        {"Texture Streaming Add All Cameras", no},
        {"Texture Streaming Memory Budget", T::Float(0.0f)},
        {"Texture Streaming Renderers Per Frame", T::Int(0)},
        {"Texture Streaming Max Level Reduction", T::Int(0)},
        {"Texture Streaming Max File IO Requests", T::Int(0)},
    };
}

std::vector<InformationRow> QualityInformationWindow::ShadowsRows() {
    // The two-cascade split is a single number, while the four-cascade split takes three and so
    // shows as "(0.0, 0.0, 0.0)".
    return {
        {"Shadowmask Mode", ""},
        {"Shadow Quality", "Disable"},
        {"Shadow Resolution", ""},
        {"Shadow Projection", ""},
        {"Shadow Distance", T::Float(0.0f)},
        {"Shadow Near Plane Offset", T::Float(0.0f)},
        {"Shadow Cascades", T::Int(0)},
        {"Shadow Cascade 2 Split", T::Float(0.0f)},
        {"Shadow Cascade 4 Split", T::Vector(glm::vec3(0.0f))},
    };
}

std::vector<InformationRow> QualityInformationWindow::OtherRows() {
    // The units are part of the text, so the upload rows read "0 ms" and "0 MB". The LOD bias is
    // 1, not 0.
    return {
        {"Skin Weights", ""},
        {"VSync Count", T::Int(0)},
        {"LOD Bias", T::Float(1.0f)},
        {"Maximum LOD Level", T::Int(0)},
        {"Particle Raycast Budget", T::Int(0)},
        {"Async Upload Time Slice", Text::Format("{0} ms", 0)},
        {"Async Upload Buffer Size", Text::Format("{0} MB", 0)},
        {"Async Upload Persistent Buffer", T::Bool(false)},
    };
}

// Each call opens and closes its own box, so the order of the calls is simply the order on the
// page.
void QualityInformationWindow::OnDrawScrollableWindow() {
    DrawQualityLevel();
    DrawSection("<b>Rendering Information</b>", RenderingRows());
    DrawSection("<b>Shadows Information</b>", ShadowsRows());
    DrawSection("<b>Other Information</b>", OtherRows());
}

void QualityInformationWindow::DrawQualityLevel() {
    gui::Label("<b>Quality Level</b>");
    gui::BeginVertical({}, gui::GroupStyle::Box);
    DrawItem("Current Quality Level", "");
    // The toggle takes the current state and returns the new one; without storing the result, a
    // click would be lost at the next draw.
    m_ApplyExpensiveChanges =
        gui::Toggle(m_ApplyExpensiveChanges, "Apply expensive changes on quality level change.");
    // The chooser gets an empty list of names, so there is no level to pick.
    gui::SelectionGrid(0, {}, 3);
    gui::EndVertical();
}

// Repeats the row loop of InformationWindow, since this page derives from the scrollable base
// directly. The box must be closed on each path, so do not return between Begin and End. An empty
// list leaves a title over an empty box.
void QualityInformationWindow::DrawSection(const char* title, const std::vector<InformationRow>& rows) {
    gui::Label(title);
    gui::BeginVertical({}, gui::GroupStyle::Box);
    for (const InformationRow& row : rows) DrawItem(row.title, row.content);
    gui::EndVertical();
}

}  // namespace debugger
