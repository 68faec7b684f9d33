#include "resources/ILoginProcedure.h"

#include "resources/PlayerDataModels.h"

namespace resources {

void ILoginProcedure::SetIsLogining(bool logining) {
    isLogining_ = logining;
    PlayerDataModels::Current().SetSaveDisabled(logining);
}

}  // namespace resources
