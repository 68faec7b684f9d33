#pragma once

#include <functional>
#include <memory>

#include "platform/World.h"

namespace platform {

// A frame hook that belongs to the world it was added to. Ensure adds it to the current world when it is not
// there yet (first use, or a new world after a reset); when that world goes, the hook goes with it and
// onWorldGone runs. Keep the WorldHook itself alive for as long as any world may hold the hook.
class WorldHook {
public:
    WorldHook(FramePhase phase, std::function<void()> run, std::function<void()> onWorldGone = {});
    void Ensure();

    // A hook every world has from its start, registered once next to its owner's definition (the GUI's frame,
    // the mixer): each new world adds it as it is made, and onWorldGone runs when that world goes. Answers
    // true, so that the registration can initialise a constant; it must run before the first world is made.
    static bool AddToEveryWorld(FramePhase phase, std::function<void()> run,
                                std::function<void()> onWorldGone = {});
    // Adds the hooks of every world to a new one; the world's constructor calls it.
    static void AddEveryWorldHooks(World& world);

private:
    FramePhase phase_;
    std::function<void()> run_;
    std::function<void()> onWorldGone_;
    std::weak_ptr<void> added_;  // alive while the current world holds the hook
};

}  // namespace platform
