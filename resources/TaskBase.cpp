/*
 * Sets and wipes a task's bookkeeping; both ways lower the done flag, so Done() cannot tell a
 * cleared task from a fresh one.
 */
#include "resources/TaskBase.h"

namespace resources {

void TaskBase::Clear() {
    resultCallBack_ = nullptr;
    done_ = false;
    serialId_ = 0;
    priority_ = 0;
}

void TaskBase::Initialize(int serialId, int priority, ResultCallBackType resultCallBack) {
    serialId_ = serialId;
    priority_ = priority;
    resultCallBack_ = std::move(resultCallBack);
    done_ = false;
}

}  // namespace resources
