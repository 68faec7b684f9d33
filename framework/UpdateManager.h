#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Delegate.h"
#include "platform/Ref.h"

namespace framework {

// Per-frame and fixed-step callbacks, and a host for frame-stepped routines, for code that is not a scene
// object. It lives on its own object that survives scene loads. Removals wait for the start of the next
// frame, so handlers may unregister themselves or others while handlers run.
class UpdateManager : public platform::Behaviour {
public:
    // Two handles are the same when they call the same method on the same object.
    using UpdateHandle = platform::Delegate<void()>;

    struct UpdateData {
        std::string actionName;
        std::string handle;
    };

    // The manager on the object "UpdateManager", made when there is none.
    static UpdateManager& Instance();

    static int AddHandle(UpdateHandle handle);
    // Runs every frame before the ordinary handles.
    static int AddForceHandle(UpdateHandle handle);
    static int AddFixedHandle(UpdateHandle handle);
    static void RemoveHandle(const UpdateHandle& handle);
    static void RemoveHandleById(int id);
    static void AddUpdateData(int id, const std::string& actionName, const std::string& handle);

    // While set, no handler runs and removals wait.
    bool isPause = false;

    const std::map<int, UpdateHandle>& IndexDict() const { return indexDict_; }
    const std::map<int, UpdateData>& updateDataDict() const { return updateDataDict_; }

    void Update() override;
    void FixedUpdate() override;

private:
    int NextId();
    int Register(std::deque<UpdateHandle>& list, UpdateHandle handle);
    void FlushRemovals();
    void Remove(const UpdateHandle& handle);
    static void CallFirst(std::deque<UpdateHandle>& list, std::size_t count);

    std::map<int, UpdateHandle> indexDict_;
    // Deques keep a running handler in place while handlers register new ones.
    std::deque<UpdateHandle> handleList_;
    std::deque<UpdateHandle> forceHandleList_;
    std::deque<UpdateHandle> fixedUpdateHandle_;
    std::vector<UpdateHandle> removeHandleList_;
    std::vector<int> removeIdList_;
    std::map<int, UpdateData> updateDataDict_;
    int lastHandleId_ = 0;

    static inline platform::Ref<UpdateManager> instance_;
};

}  // namespace framework
