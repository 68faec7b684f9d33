// Layout and software rendering of a full portrait screen of UI, and the cost of an unchanged text.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/SceneObject.h"
#include "platform/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SoftwareFrame.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRenderer.h"
#include "platform/ui/UIScreen.h"

namespace {

using namespace platform;

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr Color32 kBackground{49, 77, 121, 255};

RectTransform* Rect(Transform* parent, glm::vec2 position, glm::vec2 size) {
    SceneObject* object = SceneObject::Create("Element", nullptr, std::make_unique<RectTransform>());
    auto* rect = dynamic_cast<RectTransform*>(&object->transform());
    rect->SetParent(parent, false);
    rect->Drive(glm::vec2(0.0f), glm::vec2(0.0f), position, size, glm::vec2(0.0f));
    return rect;
}

Canvas* MakeCanvas() {
    World::Reset();
    UIScreen::SetSize({kWidth, kHeight});
    SceneObject* object = SceneObject::Create("Canvas", nullptr, std::make_unique<RectTransform>());
    auto* canvas = object->AddComponent<Canvas>();
    auto* scaler = object->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({kWidth, kHeight});
    return canvas;
}

// 200 graphics (plain, sprite and sliced images of several sizes) and 50 texts over the whole screen.
void FillScreen(Canvas& canvas) {
    std::vector<std::uint8_t> pixels(64 * 64 * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i * 7);
    auto texture = std::make_shared<UITexture>("Sheet", 64, 64, pixels);
    auto sprite = std::make_shared<UISprite>("Panel", texture, platform::Rect{0, 0, 64, 64}, glm::vec2(0.5f),
                                             100.0f, glm::vec4(12.0f));
    Transform* root = &canvas.transform();
    Rect(root, {0, 0}, {kWidth, kHeight})
        ->gameObject()
        .AddComponent<Image>()
        ->SetColor({0.1f, 0.1f, 0.15f, 1});
    for (int i = 0; i < 199; ++i) {
        const glm::vec2 at(static_cast<float>((i * 97) % 640), static_cast<float>((i * 53) % 1200));
        const glm::vec2 size = i % 3 == 0 ? glm::vec2(140, 90) : glm::vec2(60, 40);
        Image* image = Rect(root, at, size)->gameObject().AddComponent<Image>();
        image->SetColor({(i % 5) / 5.0f, (i % 7) / 7.0f, 0.6f, i % 4 == 0 ? 0.7f : 1.0f});
        if (i % 4 == 1) image->SetSprite(sprite);
        if (i % 8 == 1) image->SetType(Image::Type::Sliced);
    }
    const FontRef font = UIAssetNames::DefaultFont();
    for (int i = 0; i < 50; ++i) {
        Text* text = Rect(root, {static_cast<float>((i % 3) * 240), static_cast<float>(i * 25)}, {230, 30})
                         ->gameObject()
                         .AddComponent<Text>();
        text->SetFont(font);
        text->SetFontSize(22);
        text->SetText(i % 2 ? "Gold " + std::to_string(i * 1000) : "弓箭手 " + std::to_string(i) + " 级");
    }
}

void BM_FullScreenFrame(benchmark::State& state) {
    Canvas* canvas = MakeCanvas();
    FillScreen(*canvas);
    SoftwareFrame frame(kWidth, kHeight);
    frame.Clear(kBackground);
    frame.Render();  // the first frame lays out and renders the texts and uploads the textures
    for (auto _ : state) {
        frame.Clear(kBackground);
        frame.Render();
    }
    const UIRenderer::Stats stats = UIRenderer::lastFrame();
    state.counters["graphics"] = stats.graphics;
    state.counters["drawCalls"] = stats.drawCalls;
    World::Reset();
}
BENCHMARK(BM_FullScreenFrame)->Unit(benchmark::kMillisecond);

// The same screen with every graphic's layout, mesh and material marked changed before each frame, as
// when the whole screen moves: the frame lays everything out again before it draws.
void BM_FullScreenFrameAllChanged(benchmark::State& state) {
    Canvas* canvas = MakeCanvas();
    FillScreen(*canvas);
    const std::vector<Graphic*> graphics = canvas->gameObject().GetComponentsInChildren<Graphic>();
    SoftwareFrame frame(kWidth, kHeight);
    frame.Clear(kBackground);
    frame.Render();
    for (auto _ : state) {
        for (Graphic* graphic : graphics) graphic->SetAllDirty();
        frame.Clear(kBackground);
        frame.Render();
    }
    state.counters["graphics"] = static_cast<double>(graphics.size());
    World::Reset();
}
BENCHMARK(BM_FullScreenFrameAllChanged)->Unit(benchmark::kMillisecond);

// One text that did not change, drawn again: its layout and its glyph texture are reused.
void BM_UnchangedTextRedrawn(benchmark::State& state) {
    Canvas* canvas = MakeCanvas();
    Text* text = Rect(&canvas->transform(), {100, 600}, {400, 40})->gameObject().AddComponent<Text>();
    text->SetFont(UIAssetNames::DefaultFont());
    text->SetFontSize(28);
    text->SetText("Unchanged 没有变化 <b>1234</b>");
    SoftwareFrame frame(kWidth, kHeight);
    frame.Render();
    const auto built = TextGenerator::stats().built;
    for (auto _ : state) {
        text->SetText("Unchanged 没有变化 <b>1234</b>");
        text->SetVerticesDirty();
        frame.Render();
    }
    if (TextGenerator::stats().built != built) state.SkipWithError("the unchanged text was laid out again");
    World::Reset();
}
BENCHMARK(BM_UnchangedTextRedrawn)->Unit(benchmark::kMicrosecond);

// The same text set again: only the cached layout is found again and the mesh rebuilt, nothing drawn.
void BM_UnchangedTextMesh(benchmark::State& state) {
    Canvas* canvas = MakeCanvas();
    Text* text = Rect(&canvas->transform(), {100, 600}, {400, 40})->gameObject().AddComponent<Text>();
    text->SetFont(UIAssetNames::DefaultFont());
    text->SetFontSize(28);
    text->SetText("Unchanged 没有变化 <b>1234</b>");
    text->mesh();
    for (auto _ : state) {
        text->SetVerticesDirty();
        benchmark::DoNotOptimize(text->mesh().currentVertCount());
    }
    World::Reset();
}
BENCHMARK(BM_UnchangedTextMesh)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
