#pragma once

namespace app {

class GameLoop;

// What runs once before the first frame: the engine's folders and the built-in settings for the data layer,
// the application's start-up hooks, then the boot scene. A headless run that cannot boot ends with
// kBootFailed instead of waiting for ever; a window stays open with the error in the log.
class Startup {
public:
    static constexpr int kBootFailed = 3;

    static void Run(GameLoop& loop);
};

}  // namespace app
