#pragma once

namespace GameName {

// Message names of the sample game; nothing sends them.
struct GlobalEventType {
    static constexpr const char* GamePause = "GamePause";
};

}  // namespace GameName
