#include "resources/ILoginProcedure.h"

#include "platform/ProcessState.h"
#include "resources/PlayerDataModels.h"

namespace resources {

QUELLMOOR_PROCESS_STATE(ILoginProcedure, [] {
    ILoginProcedure::accountType = AccountType::None;
    ILoginProcedure::IsTokenInvalid = false;
});

void ILoginProcedure::SetIsLogining(bool logining) {
    isLogining_ = logining;
    PlayerDataModels::Current().SetSaveDisabled(logining);
}

}  // namespace resources
