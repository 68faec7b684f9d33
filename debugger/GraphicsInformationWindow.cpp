/*
 * Builds the rows that describe the renderer, as pairs of a label and a text. Only the device name
 * and the maximum texture size are taken from the platform layer; the other rows are constants
 * that state what a plain 2D renderer offers. A change of renderer therefore means going through
 * this list by hand.
 */
#include "debugger/GraphicsInformationWindow.h"

#include "debugger/InformationText.h"
#include "framework/Utility.h"
#include "platform/SystemInfo.h"
#include "platform/assets/Texture2D.h"

namespace debugger {

using framework::Utility::Text;
using T = InformationText;

// The game draws flat-shaded triangles with SDL's 2D renderer: no shaders, shadows, compute, instancing,
// render targets beyond the screen, cube maps or GPU memory of its own. Identifiers and versions the
// renderer does not have show an empty text or 0.
std::vector<InformationRow> GraphicsInformationWindow::Rows() const {
    // The level holds the major version in its tens and the minor one in its units: 45 would read
    // "Shader Model 4.5", and 0 reads "Shader Model 0.0".
    const int shaderLevel = 0;
    // One text shared by the rows for absent features, so that they all read alike.
    const std::string no = T::Bool(false);
    // The texture limit comes from Texture2D::kMaxSize, so this row follows a change of that
    // constant. Rows without a meaning here keep their label and get an empty text, 0 or the
    // shared negative, so the set of labels stays the same.
    return {
        {"Device ID", T::Int(0)},
        {"Device Name", platform::SystemInfo::graphicsDeviceName()},
        {"Device Vendor ID", T::Int(0)},
        {"Device Vendor", ""},
        {"Device Type", ""},
        {"Device Version", ""},
        {"Memory Size", Text::Format("{0} MB", 0)},
        {"Multi Threaded", no},
        {"Shader Level", Text::Format("Shader Model {0}.{1}", shaderLevel / 10, shaderLevel % 10)},
        {"Global Maximum LOD", T::Int(0)},
        {"Global Render Pipeline", ""},
        {"Active Tier", ""},
        {"Active Color Gamut", "sRGB"},
        {"Preserve Frame Buffer Alpha", no},
        {"NPOT Support", "Full"},
        {"Max Texture Size", T::Int(platform::Texture2D::kMaxSize)},
        {"Supported Render Target Count", T::Int(1)},
        {"Copy Texture Support", ""},
        {"Uses Reversed ZBuffer", no},
        {"Max Cubemap Size", T::Int(0)},
        {"Graphics UV Starts At Top", no},
        {"Min Constant Buffer Offset Alignment", no},
        {"Has Hidden Surface Removal On GPU", no},
        {"Has Dynamic Uniform Array Indexing In Fragment Shaders", no},
        {"Has Mip Max Level", no},
        {"Supports Sparse Textures", no},
        {"Supports 3D Textures", no},
        {"Supports Shadows", no},
        {"Supports Raw Shadow Depth Sampling", no},
        {"Supports Compute Shader", no},
        {"Supports Instancing", no},
        {"Supports 2D Array Textures", no},
        {"Supports Motion Vectors", no},
        {"Supports Cubemap Array Textures", no},
        {"Supports 3D Render Textures", no},
        {"Supports Texture Wrap Mirror Once", T::Int(0)},
        {"Supports Graphics Fence", no},
        {"Supports Async Compute", no},
        {"Supports Multisampled Textures", T::Int(0)},
        {"Supports Async GPU Readback", no},
        {"Supports 32bits Index Buffer", T::Bool(true)},
        {"Supports Hardware Quad Topology", no},
        {"Supports Mip Streaming", no},
        {"Supports Multisample Auto Resolve", no},
        {"Supports Separated Render Targets Blend", no},
        {"Supports Set Constant Buffer", no},
    };
}

}  // namespace debugger
