/*
 * Turns download requests into pooled tasks and reports their progress to game code. AddDownload
 * may first create an agent, then registers the task under its address and queues it. Update
 * drives the pool each frame, and the agents' events come back through the OnAgent handlers, which
 * feed the speed counter and raise the public events. The address map lets callers find a running
 * or waiting download and is cleaned when a download ends or when a lookup meets a cleared task.
 */
#include "resources/DownloadManager.h"

#include <exception>
#include <utility>

#include "framework/CLog.h"
#include "framework/GameFrameworkException.h"
#include "framework/Helper.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "resources/WebRequestDownloadAgentHelper.h"

namespace resources {
namespace {

// Handlers are game code; whatever they throw must not keep an agent from ending its download.
template <class Args>
void Raise(const platform::Event<void(DownloadManager&, const Args&)>& event, DownloadManager& sender,
           Args args) {
    if (event.Empty()) return;
    try {
        event.Invoke(sender, args);
    } catch (const std::exception& e) {
        framework::CLog::Error(std::string("Download event handler failed: ") + e.what());
    } catch (...) {
        framework::CLog::Error("Download event handler failed");
    }
    // Handlers saw this function's own copy by reference, so a reference they kept shows emptied
    // fields from here on and soon dangles.
    args.Clear();
}

}  // namespace

DownloadManager& DownloadManager::Instance() {
    if (instance_) return *instance_;
    platform::SceneObject* object = platform::SceneObject::Find(kObjectName);
    if (!object) object = platform::SceneObject::Create(kObjectName);
    DownloadManager* manager = object->GetComponent<DownloadManager>();
    // A component already on the object keeps its queue and settings; Initialize runs only for a
    // newly added one because it replaces the pool.
    if (!manager) {
        manager = object->AddComponent<DownloadManager>();
        manager->Initialize();
    }
    object->DontDestroyOnLoad();
    instance_ = manager;
    return *manager;
}

// Puts queue, counter, flush size and time-out back to their defaults; tasks held by the previous
// pool would be lost with it.
void DownloadManager::Initialize() {
    pendingUris_.clear();
    pool_ = std::make_unique<TaskPool<DownloadTask>>();
    counter_ = DownloadCounter(1.0f, 10.0f);
    flushSize_ = kDefaultFlushSize;
    timeout_ = kDefaultTimeout;
}

int DownloadManager::AddDownload(const std::string& path, const std::string& uri) {
    return AddDownload(path, uri, 0, std::any());
}

int DownloadManager::AddDownload(const std::string& path, const std::string& uri, std::any userData) {
    return AddDownload(path, uri, 0, std::move(userData));
}

int DownloadManager::AddDownload(const std::string& path, const std::string& uri, int priority) {
    return AddDownload(path, uri, priority, std::any());
}

// The test admits equality, so up to Capacity + 1 agents come to exist.
int DownloadManager::AddDownload(const std::string& path, const std::string& uri, int priority,
                                 std::any userData) {
    if (path.empty()) throw framework::GameFrameworkException("Download path is invalid.");
    if (uri.empty()) throw framework::GameFrameworkException("Download uri is invalid.");
    // Checked before the new task is queued, so the waiting count leaves it out. With no agents, 0
    // >= 0 creates the first; with one free agent and nothing waiting, 0 >= 1 fails and that agent
    // is reused.
    if (pool_->Capacity() >= TotalAgentCount() && WaitingTaskCount() >= FreeAgentCount()) AddAgent();
    // The task takes the flush size and time-out in force now; the setters change only the
    // manager's fields and so affect later downloads.
    auto task = DownloadTask::Create(path, uri, priority, flushSize_, timeout_, std::move(userData), nullptr);
    // Read before the task pointer is moved into the pool, after which it is null.
    const int serialId = task->SerialId();
    // Does not replace an existing entry, so a second download of the same address is queued while
    // the map still points to the first.
    pendingUris_.try_emplace(uri, task);
    pool_->AddTask(std::move(task));
    return serialId;
}

// Not a pure query: it may erase a stale entry, which is why this overload is not const.
int DownloadManager::HaveDownTask(const std::string& uri) {
    const auto found = pendingUris_.find(uri);
    if (found == pendingUris_.end()) return -1;
    // A removed download ends without an event; its cleared task no longer stands for the address.
    if (found->second->SerialId() == 0) {
        pendingUris_.erase(found);
        return -1;
    }
    return found->second->SerialId();
}

void DownloadManager::AddAgent() {
    auto* helper = framework::Helper::CreateHelper<WebRequestDownloadAgentHelper>();
    auto agent = std::make_shared<DownloadAgent>(helper);
    // All four events are bound before the agent joins the pool, so none can be missed. The
    // delegates hold the plain this pointer, so the manager must outlive its agents' events.
    agent->DownloadAgentStart.Add(
        platform::Delegate<void(DownloadAgent&)>::Bind(this, &DownloadManager::OnAgentStart));
    agent->DownloadAgentUpdate.Add(
        platform::Delegate<void(DownloadAgent&, int)>::Bind(this, &DownloadManager::OnAgentUpdate));
    agent->DownloadAgentSuccess.Add(
        platform::Delegate<void(DownloadAgent&, std::int64_t)>::Bind(this, &DownloadManager::OnAgentSuccess));
    agent->DownloadAgentFailure.Add(platform::Delegate<void(DownloadAgent&, const std::string&)>::Bind(
        this, &DownloadManager::OnAgentFailure));
    pool_->AddAgent(std::move(agent));
}

void DownloadManager::OnAgentStart(DownloadAgent& agent) {
    // Copies the shared pointer, which keeps the task object alive even if a handler makes the
    // agent let go of it.
    const auto task = agent.Task();
    Raise(DownloadStart, *this,
          DownloadStartEventArgs::Create(task->SerialId(), task->DownloadPath(), task->DownloadUri(),
                                         agent.CurrentLength(), task->UserData()));
}

void DownloadManager::OnAgentUpdate(DownloadAgent& agent, int deltaLength) {
    // Recorded before the event is raised, so the speed is measured with or without listeners.
    counter_.RecordDownloadedLength(deltaLength);
    const auto task = agent.Task();
    Raise(DownloadUpdate, *this,
          DownloadUpdateEventArgs::Create(task->SerialId(), task->DownloadPath(), task->DownloadUri(),
                                          agent.CurrentLength(), task->UserData()));
}

void DownloadManager::OnAgentSuccess(DownloadAgent& agent, std::int64_t /*length*/) {
    const auto task = agent.Task();
    Raise(DownloadSuccess, *this,
          DownloadSuccessEventArgs::Create(task->SerialId(), task->DownloadPath(), task->DownloadUri(),
                                           agent.CurrentLength(), task->UserData()));
    // Comes after the event, so during the success handlers a lookup by address can still find
    // this download.
    ForgetUri(task->DownloadUri());
}

void DownloadManager::OnAgentFailure(DownloadAgent& agent, const std::string& errorMessage) {
    const auto task = agent.Task();
    Raise(DownloadFailure, *this,
          DownloadFailureEventArgs::Create(task->SerialId(), task->DownloadPath(), task->DownloadUri(),
                                           errorMessage, task->UserData()));
    // A failed download also gives up its address; otherwise HaveDownTask could go on reporting
    // it.
    ForgetUri(task->DownloadUri());
}

void DownloadManager::ForgetUri(const std::string& uri) {
    pendingUris_.erase(uri);
}

void DownloadManager::Update() {
    const float elapse = platform::Time::deltaTime();
    const float real = platform::Time::unscaledDeltaTime();
    // The pool goes first, so bytes recorded during its update are in the counter before it ages
    // its samples. The counter uses only the unscaled time, which keeps the speed independent of
    // the game's time scale.
    pool_->Update(elapse, real);
    counter_.Update(elapse, real);
}

void DownloadManager::Shutdown() {
    pool_->Shutdown();
    counter_.Shutdown();
    // With the cached reference cleared, the next Instance() call searches for an object again
    // instead of returning this manager.
    instance_.Reset();
    platform::Destroy(&gameObject());
}

// Stops the pool also when the object is destroyed without a call to Shutdown.
void DownloadManager::OnDestroy() {
    pool_->Shutdown();
}

}  // namespace resources
