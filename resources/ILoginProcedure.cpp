#include "resources/ILoginProcedure.h"

#include "framework/DataManagerPool.h"

namespace resources {

void ILoginProcedure::SetIsLogining(bool logining) {
    isLogining_ = logining;
    framework::DataManagerPool::SetSaveDisabled(logining);
}

}  // namespace resources
