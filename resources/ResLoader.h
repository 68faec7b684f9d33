#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "resources/LoadState.h"
#include "resources/ResourcesInfo.h"

namespace resources {

class ResourcesModule;

// The resources module's worker for one package name: it remembers who waits for the package, takes a load
// slot from the module, runs the load as a frame-stepped routine and tells the waiting callers when it ends.
// Only the module creates and drives loaders.
class ResLoader : public std::enable_shared_from_this<ResLoader> {
public:
    using CompleteHandler = std::function<void(const std::shared_ptr<ResourcesInfo>& info)>;
    using ProgressHandler = std::function<void(float progress)>;

    // A waiting caller: its handler and the arguments of its request.
    struct Waiting {
        CompleteHandler handler;
        LoadArgs args;
    };

    ResLoader() : id_(nextId++) {}
    virtual ~ResLoader() = default;

    static inline int nextId = 0;

    // The arguments of the most recent request.
    LoadArgs args;
    std::vector<Waiting> onComplete;
    std::vector<ProgressHandler> onProgress;
    std::shared_ptr<ResourcesInfo> resourcesInfo;
    std::weak_ptr<ResourcesModule> module;
    std::string bundleName;
    LoadState state = LoadState::State_None;

    int id() const { return id_; }

    // Tells the waiting callers (with the current info) and the module that the load failed.
    virtual void Error();
    virtual void Start() { id_ = nextId++; }
    virtual void LoadBundle() {}
    // Tells the waiting callers and the module that the load ended.
    virtual void Complete();
    virtual bool isComplete() const {
        return state == LoadState::State_Error || state == LoadState::State_Complete;
    }

    // Calls every waiting caller once, in the order they asked, each with its own arguments on the info; the
    // list is taken first, so a caller added meanwhile waits for the next completion.
    void FireEvent();
    // Gives up a load the module stopped: a loading loader goes back to the start.
    virtual void Abandon();
    // Answers the callers of a given-up load with none.
    void AnswerAbandoned();
    void ReportProgress(float progress);

private:
    int id_;
};

}  // namespace resources
