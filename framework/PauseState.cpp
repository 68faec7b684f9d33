/*
 * Gives each pause source a static string as its name; a value outside the enum falls back to
 * "AppFocus".
 */
#include "framework/PauseState.h"

namespace framework {

const char* EnumName(PauseSource source) {
    switch (source) {
        case PauseSource::AppFocus:
            return "AppFocus";
        case PauseSource::AppPause:
            return "AppPause";
        case PauseSource::ActiveTriggerPause:
            return "ActiveTriggerPause";
    }
    return "AppFocus";
}

}  // namespace framework
