/*
 * Keeps one process-wide list of drawing passes sorted by order, plus the current target and its
 * size. AddPass and RemovePass edit the list, RenderAll runs it on a given renderer, and the hook
 * added by Attach runs it on the stored target.
 */
#include "platform/FrameRenderer.h"

#include <algorithm>
#include <vector>

#include "platform/World.h"

namespace platform {
namespace {

struct Entry {
    int id;
    int order;
    FrameRenderer::Pass pass;
};

struct State {
    std::vector<Entry> passes;
    int nextId = 1;
    SDL_Renderer* target = nullptr;
    int width = 0;
    int height = 0;

    static State& Get() {
        static State state;
        return state;
    }
};

}  // namespace

int FrameRenderer::AddPass(int order, Pass pass) {
    State& state = State::Get();
    const int id = state.nextId++;
    // upper_bound lands behind entries of equal order, which keeps their insertion order.
    auto at = std::upper_bound(state.passes.begin(), state.passes.end(), order,
                               [](int o, const Entry& e) { return o < e.order; });
    state.passes.insert(at, Entry{id, order, std::move(pass)});
    return id;
}

void FrameRenderer::RemovePass(int id) {
    std::erase_if(State::Get().passes, [id](const Entry& e) { return e.id == id; });
}

void FrameRenderer::RenderAll(SDL_Renderer* renderer, int width, int height) {
    if (!renderer) return;
    // Iterates over a copy, so a pass may add or remove passes while drawing; such changes show in
    // the next call.
    const auto passes = State::Get().passes;
    for (const Entry& e : passes) e.pass(renderer, width, height);
}

void FrameRenderer::SetTarget(SDL_Renderer* renderer, int width, int height) {
    State& state = State::Get();
    state.target = renderer;
    state.width = width;
    state.height = height;
}

SDL_Renderer* FrameRenderer::target() {
    return State::Get().target;
}

int FrameRenderer::Attach(World& world) {
    return world.AddPhaseHook(FramePhase::Render, [] {
        // Read when the hook runs, so a later SetTarget takes effect without attaching again.
        const State& state = State::Get();
        RenderAll(state.target, state.width, state.height);
    });
}

}  // namespace platform
