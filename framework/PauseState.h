#pragma once

namespace framework {

enum class PauseState { Normal = 0, Pause = 1 };

// Who holds a pause; a larger value outranks a smaller one, and only an equal or higher source lifts it.
enum class PauseSource { AppFocus = 0, AppPause = 1, ActiveTriggerPause = 2 };

// Sources are logged by name.
const char* EnumName(PauseSource source);

}  // namespace framework
