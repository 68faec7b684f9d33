#pragma once

#include <functional>
#include <memory>

namespace framework {

// Base of every framework module. Init sets IsInited and calls InitCallback when the module is ready, at once
// or after asynchronous work: whoever initialises the modules one after another waits for that call.
class GameFrameModule : public std::enable_shared_from_this<GameFrameModule> {
public:
    virtual ~GameFrameModule();

    bool IsInited = false;
    std::function<void()> InitCallback;

    // Higher runs earlier in every update and is shut down later.
    virtual int Priority() const { return 0; }
    virtual void Init() = 0;
    virtual void Start() = 0;
    virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
    virtual void LateUpdate() {}
    virtual void Shutdown() = 0;

protected:
    // Marks the module ready and tells whoever initialises it.
    void FinishInit() {
        IsInited = true;
        if (InitCallback) InitCallback();
    }
};

}  // namespace framework
