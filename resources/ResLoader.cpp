/*
 * Ends a load by answering the waiting callers first and the owning module second; the module is
 * held weakly, so a loader that outlives it skips that step.
 */
#include "resources/ResLoader.h"

#include "resources/ResourcesModule.h"

namespace resources {

void ResLoader::Error() {
    FireEvent();
    if (auto owner = module.lock()) owner->OnLoaderError(*this);
}

void ResLoader::Complete() {
    FireEvent();
    if (auto owner = module.lock()) owner->OnLoaderFinished(*this);
}

void ResLoader::FireEvent() {
    if (onComplete.empty()) return;
    auto waiting = std::move(onComplete);
    onComplete.clear();
    onProgress.clear();
    // Holds the info through the loop even if a handler clears the loader's own. All callers share
    // this one object, so its args are right only during each caller's turn.
    const auto info = resourcesInfo;
    for (auto& caller : waiting) {
        if (info) info->args = std::move(caller.args);
        if (caller.handler) caller.handler(info);
    }
}

void ResLoader::Abandon() {
    if (state == LoadState::State_Loading) state = LoadState::State_None;
}

void ResLoader::AnswerAbandoned() {
    auto waiting = std::move(onComplete);
    onComplete.clear();
    onProgress.clear();
    for (auto& caller : waiting)
        if (caller.handler) caller.handler(nullptr);
}

void ResLoader::ReportProgress(float progress) {
    // Iterates over a copy, as a handler may change the list.
    const auto handlers = onProgress;
    for (const auto& handler : handlers)
        if (handler) handler(progress);
}

}  // namespace resources
