/*
 * Ties a callback to a world's lifetime by capturing a shared Presence token in the lambda given
 * to AddPhaseHook. When the world drops that hook, the token's destructor runs the callback, so
 * neither way of adding a hook has to unregister anything.
 */
#include "platform/WorldHook.h"

#include <vector>

namespace platform {
namespace {

// Travels inside the hook; the world drops it with its hooks.
class Presence {
public:
    explicit Presence(std::function<void()> onGone) : onGone_(std::move(onGone)) {}
    ~Presence() {
        if (onGone_) onGone_();
    }
    Presence(const Presence&) = delete;
    Presence& operator=(const Presence&) = delete;

private:
    std::function<void()> onGone_;
};

struct EveryWorldHook {
    FramePhase phase;
    std::function<void()> run;
    std::function<void()> onWorldGone;
};

std::vector<EveryWorldHook>& EveryWorldHooks() {
    // Built on the first call, so registrations made while other source files initialise their
    // statics find a ready list.
    static std::vector<EveryWorldHook> hooks;
    return hooks;
}

}  // namespace

WorldHook::WorldHook(FramePhase phase, std::function<void()> run, std::function<void()> onWorldGone)
    : phase_(phase), run_(std::move(run)), onWorldGone_(std::move(onWorldGone)) {}

void WorldHook::Ensure() {
    if (!added_.expired()) return;
    auto presence = std::make_shared<Presence>(onWorldGone_);
    // Only a weak reference is kept: once this returns, the hook's capture keeps the token alive,
    // and added_ expires with it. A strong one would stop Ensure from ever adding the hook to a
    // new world.
    added_ = presence;
    World::Get().AddPhaseHook(phase_, [this, presence] { run_(); });
}

bool WorldHook::AddToEveryWorld(FramePhase phase, std::function<void()> run,
                                std::function<void()> onWorldGone) {
    EveryWorldHooks().push_back({phase, std::move(run), std::move(onWorldGone)});
    return true;
}

void WorldHook::AddEveryWorldHooks(World& world) {
    for (const auto& hook : EveryWorldHooks()) {
        auto presence = std::make_shared<Presence>(hook.onWorldGone);
        // run is copied, not moved, because the list must serve later worlds too.
        world.AddPhaseHook(hook.phase, [run = hook.run, presence] { run(); });
    }
}

}  // namespace platform
