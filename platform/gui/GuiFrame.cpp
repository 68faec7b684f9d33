/*
 * Runs the GUI on top of Dear ImGui, with one State holding everything that outlives a call. Run
 * opens a pass and sends OnGUI through the world; the first Enter inside that pass calls Begin,
 * which sets up the context, font, input and layout. Back in Run, the begun flag tells whether
 * there is an ImGui frame to finish, and if so the layout is closed before rendering. The
 * resulting draw data stays in the ImGui context for whoever draws it later.
 */
#include "platform/gui/GuiFrame.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <string>

#include "platform/Input.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/WorldHook.h"
#include "platform/gui/Gui.h"
#include "platform/gui/GuiFont.h"
#include "platform/gui/GuiLayout.h"

namespace platform::gui {
namespace {

// The keys a text field edits with; the engine's key codes index the GUI's key table directly.
constexpr std::array<std::pair<ImGuiKey, KeyCode>, 12> kKeys{{
    {ImGuiKey_Tab, KeyCode::Tab},
    {ImGuiKey_LeftArrow, KeyCode::LeftArrow},
    {ImGuiKey_RightArrow, KeyCode::RightArrow},
    {ImGuiKey_Home, KeyCode::Home},
    {ImGuiKey_End, KeyCode::End},
    {ImGuiKey_Delete, KeyCode::Delete},
    {ImGuiKey_Backspace, KeyCode::Backspace},
    {ImGuiKey_Enter, KeyCode::Return},
    {ImGuiKey_Escape, KeyCode::Escape},
    {ImGuiKey_KeyPadEnter, KeyCode::KeypadEnter},
    {ImGuiKey_C, KeyCode::C},
    {ImGuiKey_V, KeyCode::V},
}};

struct State {
    ImGuiContext* context = nullptr;
    // No frame count from zero up equals this, so the first Run after a reset goes through.
    std::int64_t ranFrame = -1;
    bool inPass = false;
    bool begun = false;
    bool drawn = false;
    float scale = 1.0f;
    // A copy of scale taken in Begin, so a SetScale in the middle of OnGUI cannot make layout,
    // pointer and drawing disagree within one frame.
    float frameScale = 1.0f;
    Color32 tint{255, 255, 255, 255};
    std::string clipboardRead;  // what the GUI last read from the clipboard, kept while it reads it

    static State& Get() {
        static State state;
        return state;
    }
};

// Every world's frame ends its render step with the GUI's; a new world starts with a fresh GUI.
[[maybe_unused]] const bool kInEveryWorld = WorldHook::AddToEveryWorld(
    FramePhase::Gui, [] { GuiFrame::Run(); }, [] { GuiFrame::Reset(); });

void CreateContext(State& state) {
    state.context = ImGui::CreateContext();
    ImGui::SetCurrentContext(state.context);
    ImGuiIO& io = ImGui::GetIO();
    // Null names keep ImGui from writing its settings and log files.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.ConfigInputTextCursorBlink = false;  // the same frame looks the same in every run
    io.ConfigWindowsMoveFromTitleBarOnly = true;
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;  // long lists need more than 16-bit indices
    // Each ImGui key maps to the index its state has in KeysDown. FeedKeys writes under the same
    // index, so both must go through kKeys.
    for (const auto& [key, code] : kKeys) io.KeyMap[key] = static_cast<int>(code);
    io.SetClipboardTextFn = [](void*, const char* text) { SetClipboard(text); };
    io.GetClipboardTextFn = [](void*) {
        State& s = State::Get();
        // ImGui receives a bare pointer, so the text has to live on after this function returns;
        // the State holds it until the next read.
        s.clipboardRead = clipboard();
        return s.clipboardRead.c_str();
    };
    ImGui::StyleColorsDark();
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowRounding = 0.0f;
    style.WindowBorderSize = 1.0f;
    style.WindowTitleAlign = {0.5f, 0.5f};
}

bool Held(KeyCode key) {
    return Input::GetKey(key);
}

// The pointer in GUI units: the mouse, or the first touch when touches do not drive the mouse.
void FeedPointer(ImGuiIO& io, float scale) {
    glm::vec2 at{Input::mousePosition()};
    bool down = Input::GetMouseButton(0);
    if (!Input::simulateMouseWithTouches() && Input::touchCount() > 0) {
        const Touch touch = Input::GetTouch(0);
        at = touch.position;
        down = touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
    }
    // Input counts y upwards from the bottom and ImGui downwards from the top. With a height of
    // 720, a scale of 2 and a pointer at y 700, the GUI sees (720 - 700) / 2 = 10.
    io.MousePos = {at.x / scale, (static_cast<float>(Screen::height()) - at.y) / scale};
    io.MouseDown[0] = down;
    io.MouseDown[1] = Input::GetMouseButton(1);
    io.MouseDown[2] = Input::GetMouseButton(2);
    const glm::vec2 wheel = Input::mouseScrollDelta();
    io.MouseWheel = wheel.y;
    io.MouseWheelH = wheel.x;
}

// Typed text goes in as characters; a typed backspace or return presses its key for the frame.
void FeedKeys(ImGuiIO& io) {
    // Every listed key is rewritten each frame, which also releases a key that only typed text had
    // pressed in the frame before.
    for (const auto& [key, code] : kKeys) io.KeysDown[static_cast<int>(code)] = Held(code);
    io.KeyCtrl = Held(KeyCode::LeftControl) || Held(KeyCode::RightControl);
    io.KeyShift = Held(KeyCode::LeftShift) || Held(KeyCode::RightShift);
    io.KeyAlt = Held(KeyCode::LeftAlt) || Held(KeyCode::RightAlt);
    std::string typed;
    // This runs after the held states are written, so a typed backspace counts even if its key is
    // already up. Other control characters are dropped; the unsigned cast lets the bytes of
    // multi-byte UTF-8, all 0x80 or above, through.
    for (char c : Input::inputString()) {
        if (c == '\b')
            io.KeysDown[static_cast<int>(KeyCode::Backspace)] = true;
        else if (c == '\n' || c == '\r')
            io.KeysDown[static_cast<int>(KeyCode::Return)] = true;
        else if (static_cast<unsigned char>(c) >= 0x20)
            typed.push_back(c);
    }
    io.AddInputCharactersUTF8(typed.c_str());
}

void Begin(State& state) {
    if (!state.context) CreateContext(state);
    ImGui::SetCurrentContext(state.context);
    // The font must be baked before NewFrame, which needs a finished atlas.
    GuiFont::BakeIfNeeded();
    ImGuiIO& io = ImGui::GetIO();
    state.frameScale = state.scale;
    io.DisplaySize = {static_cast<float>(Screen::width()) / state.frameScale,
                      static_cast<float>(Screen::height()) / state.frameScale};
    // ImGui expects time to move forward between frames, so a delta of zero is raised to a small
    // positive one.
    io.DeltaTime = std::max(Time::unscaledDeltaTime(), 1e-4f);
    FeedPointer(io, state.frameScale);
    FeedKeys(io);
    ImGui::NewFrame();
    state.begun = true;
    GuiLayout::BeginFrame();
}

}  // namespace

void GuiFrame::Run() {
    State& state = State::Get();
    if (state.ranFrame == Time::frameCount()) return;
    // Set before OnGUI is sent, so a Run called from inside a behaviour returns at once.
    state.ranFrame = Time::frameCount();
    // Cleared up front, so a frame without GUI calls does not show the draw data of an earlier
    // one.
    state.drawn = false;
    state.inPass = true;
    World::Get().SendOnGUI();
    state.inPass = false;
    if (!state.begun) return;
    // Scopes still open hold ImGui windows and groups open, and these must be ended before Render.
    GuiLayout::EndFrame();
    ImGui::Render();
    state.begun = false;
    state.drawn = ImGui::GetDrawData()->TotalVtxCount > 0;
}

bool GuiFrame::Enter() {
    State& state = State::Get();
    if (!state.inPass) return false;
    if (!state.begun) Begin(state);
    return true;
}

bool GuiFrame::hasDrawing() {
    return State::Get().drawn;
}

void GuiFrame::SetScale(float scale) {
    // Begin and FeedPointer divide by the scale, so zero, negative and NaN values are ignored and
    // the old scale stays.
    if (scale > 0.0f) State::Get().scale = scale;
}

float GuiFrame::scale() {
    return State::Get().scale;
}

float GuiFrame::frameScale() {
    return State::Get().frameScale;
}

void GuiFrame::SetTint(Color32 tint) {
    State::Get().tint = tint;
}

Color32 GuiFrame::tint() {
    return State::Get().tint;
}

void GuiFrame::Reset() {
    State& state = State::Get();
    if (state.context) ImGui::DestroyContext(state.context);
    GuiFont::Reset();
    GuiLayout::Reset();
    // Scale, tint and ranFrame return to their defaults too, so the GUI may run again within the
    // same frame count. The context is destroyed first because this drops the pointer to it.
    state = State{};
}

}  // namespace platform::gui
