/*
 * Couples the login-in-progress flag to model saving and registers how the static login state
 * returns to its starting values.
 */
#include "resources/ILoginProcedure.h"

#include "framework/PlayerDataModels.h"
#include "platform/ProcessState.h"

namespace resources {

QUELLMOOR_PROCESS_STATE(ILoginProcedure, [] {
    ILoginProcedure::accountType = AccountType::None;
    ILoginProcedure::IsTokenInvalid = false;
});

void ILoginProcedure::SetIsLogining(bool logining) {
    isLogining_ = logining;
    // Saving stays disabled until false is passed, so every way out of a login, failure included,
    // has to pass it.
    framework::PlayerDataModels::Current().SetSaveDisabled(logining);
}

}  // namespace resources
