/*
 * Draws the GUI as a pass registered with FrameRenderer. Render makes sure GuiFrame has run, picks
 * a backend for raw pixels or for the SDL renderer, and hands each ImGui draw list to DrawList.
 * That turns it into UIDrawCalls, scaled from GUI units to pixels by the scale the frame was laid
 * out with.
 */
#include "platform/gui/GuiRenderer.h"

#include <SDL.h>
#include <imgui.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/FrameRenderer.h"
#include "platform/gui/GuiFont.h"
#include "platform/gui/GuiFrame.h"
#include "platform/ui/SdlDrawBackend.h"
#include "platform/ui/SoftwareFrame.h"
#include "platform/ui/SoftwareRasterizer.h"

namespace platform::gui {
namespace {

Color32 Unpack(ImU32 c) {
    return {
        static_cast<std::uint8_t>(c >> IM_COL32_R_SHIFT), static_cast<std::uint8_t>(c >> IM_COL32_G_SHIFT),
        static_cast<std::uint8_t>(c >> IM_COL32_B_SHIFT), static_cast<std::uint8_t>(c >> IM_COL32_A_SHIFT)};
}

// ImGui gives the two corners of the rectangle. Rounding outwards keeps partly covered pixels:
// 10.5 to 20.2 at a scale of 1.5 is 15.75 to 30.3, so it starts at 15 and is 16 wide.
PixelRect Clip(const ImVec4& clip, float scale) {
    const int x0 = static_cast<int>(std::floor(clip.x * scale));
    const int y0 = static_cast<int>(std::floor(clip.y * scale));
    const int x1 = static_cast<int>(std::ceil(clip.z * scale));
    const int y1 = static_cast<int>(std::ceil(clip.w * scale));
    return {x0, y0, x1 - x0, y1 - y0};
}

void DrawList(UIDrawBackend& backend, const ImDrawList& list, const TextureRef& font, float scale,
              const PixelRect& screen) {
    std::vector<UIDrawVertex> vertices;
    vertices.reserve(static_cast<std::size_t>(list.VtxBuffer.Size));
    for (const ImDrawVert& v : list.VtxBuffer)
        vertices.push_back({v.pos.x * scale, v.pos.y * scale, Unpack(v.col), v.uv.x, v.uv.y});
    std::vector<int> indices;
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
        if (cmd.UserCallback || cmd.ElemCount == 0) continue;
        const PixelRect clip = Clip(cmd.ClipRect, scale).Intersect(screen);
        if (clip.empty()) continue;
        indices.clear();
        // Indices count from the command's own vertex offset, as CreateContext allows: index 5
        // with an offset of 65536 means vertex 65541.
        for (unsigned i = 0; i < cmd.ElemCount; ++i)
            indices.push_back(
                static_cast<int>(list.IdxBuffer[static_cast<int>(cmd.IdxOffset + i)] + cmd.VtxOffset));
        // The call points at local vectors, and indices is refilled for the next command, so the
        // pointers hold only while Draw runs.
        UIDrawCall call;
        call.vertices = &vertices;
        call.indices = &indices;
        call.texture = font;
        call.clip = clip;
        backend.Draw(call);
    }
}

[[maybe_unused]] const int registered = FrameRenderer::AddPass(
    FrameRenderer::kGuiOrder, [](SDL_Renderer* r, int w, int h) { GuiRenderer::Render(r, w, h); });

}  // namespace

void GuiRenderer::Render(SDL_Renderer* renderer, int width, int height) {
    GuiFrame::Run();
    // Checked after Run, so OnGUI is sent even when there is nothing to draw into. hasDrawing must
    // come before GetDrawData, which needs a context that exists only once some control has been
    // made.
    if (!renderer || width <= 0 || height <= 0 || !GuiFrame::hasDrawing()) return;
    const ImDrawData* data = ImGui::GetDrawData();
    const TextureRef font = GuiFont::texture();
    if (!data || !font) return;
    std::unique_ptr<UIDrawBackend> backend;
    const auto pixels = SoftwareFrame::PixelsOf(renderer);
    if (pixels) {
        // SDL queues its draws, so those already issued must reach the pixels before the GUI is
        // written over them.
        SDL_RenderFlush(renderer);
        backend = std::make_unique<SurfaceDrawBackend>(*pixels);
    } else {
        backend = std::make_unique<SdlDrawBackend>(renderer);
    }
    const PixelRect screen{0, 0, width, height};
    for (int i = 0; i < data->CmdListsCount; ++i)
        DrawList(*backend, *data->CmdLists[i], font, GuiFrame::frameScale(), screen);
}

}  // namespace platform::gui
