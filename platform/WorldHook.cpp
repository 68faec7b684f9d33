#include "platform/WorldHook.h"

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

}  // namespace

WorldHook::WorldHook(FramePhase phase, std::function<void()> run, std::function<void()> onWorldGone)
    : phase_(phase), run_(std::move(run)), onWorldGone_(std::move(onWorldGone)) {}

void WorldHook::Ensure() {
    if (!added_.expired()) return;
    auto presence = std::make_shared<Presence>(onWorldGone_);
    added_ = presence;
    World::Get().AddPhaseHook(phase_, [this, presence] { run_(); });
}

}  // namespace platform
