#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Delegate.h"
#include "platform/Ref.h"
#include "resources/DownloadAgent.h"
#include "resources/DownloadCounter.h"
#include "resources/DownloadEventArgs.h"
#include "resources/DownloadTask.h"
#include "resources/TaskInfo.h"
#include "resources/TaskPool.h"

namespace resources {

// Queues downloads as tasks, makes agents on demand, measures the overall speed and raises start, update,
// success and failure events. A handler that throws is logged; its download goes on.
class DownloadManager final : public platform::Behaviour {
public:
    static constexpr const char* kObjectName = "DownloadManager";
    static constexpr int kDefaultFlushSize = 1048576;
    static constexpr float kDefaultTimeout = 300.0f;

    // The manager on the object "DownloadManager", made when there is none.
    static DownloadManager& Instance();

    bool Paused() const { return pool_->Paused(); }
    void SetPaused(bool paused) { pool_->SetPaused(paused); }
    int FlushSize() const { return flushSize_; }
    void SetFlushSize(int bytes) { flushSize_ = bytes; }
    float Timeout() const { return timeout_; }
    void SetTimeout(float seconds) { timeout_ = seconds; }
    // Bytes per second over the last ten seconds.
    float CurrentSpeed() const { return counter_.CurrentSpeed(); }
    int TotalAgentCount() const { return pool_->TotalAgentCount(); }
    int FreeAgentCount() const { return pool_->FreeAgentCount(); }
    int WorkingAgentCount() const { return pool_->WorkingAgentCount(); }
    int WaitingTaskCount() const { return pool_->WaitingTaskCount(); }

    // Each form answers the new task's serial id. An empty path raises "Download path is invalid.", an empty
    // address "Download uri is invalid.".
    int AddDownload(const std::string& path, const std::string& uri);
    int AddDownload(const std::string& path, const std::string& uri, std::any userData);
    int AddDownload(const std::string& path, const std::string& uri, int priority);
    int AddDownload(const std::string& path, const std::string& uri, int priority, std::any userData);

    bool HaveDownTask(int serialId) const { return pool_->HaveDownTask(serialId); }
    // The serial id of the first download of the address still running or waiting, or -1.
    int HaveDownTask(const std::string& uri);
    bool RemoveDownload(int serialId) { return pool_->RemoveTask(serialId); }
    void RemoveAllDownloads() { pool_->RemoveAllTasks(); }
    void ChangeDownTaskPriority(int serialId, int priority) { pool_->ChangeTaskPriority(serialId, priority); }
    std::vector<TaskInfo> GetAllDownloadInfos() const { return pool_->GetAllTaskInfos(); }
    // Stops everything and destroys the manager's object.
    void Shutdown();

    void Update() override;
    void OnDestroy() override;

    platform::Event<void(DownloadManager& sender, const DownloadStartEventArgs& e)> DownloadStart;
    platform::Event<void(DownloadManager& sender, const DownloadUpdateEventArgs& e)> DownloadUpdate;
    platform::Event<void(DownloadManager& sender, const DownloadSuccessEventArgs& e)> DownloadSuccess;
    platform::Event<void(DownloadManager& sender, const DownloadFailureEventArgs& e)> DownloadFailure;

private:
    void Initialize();
    void AddAgent();
    void OnAgentStart(DownloadAgent& agent);
    void OnAgentUpdate(DownloadAgent& agent, int deltaLength);
    void OnAgentSuccess(DownloadAgent& agent, std::int64_t length);
    void OnAgentFailure(DownloadAgent& agent, const std::string& errorMessage);
    void ForgetUri(const std::string& uri);

    std::unique_ptr<TaskPool<DownloadTask>> pool_ = std::make_unique<TaskPool<DownloadTask>>();
    DownloadCounter counter_{1.0f, 10.0f};
    int flushSize_ = kDefaultFlushSize;
    float timeout_ = kDefaultTimeout;
    std::map<std::string, std::shared_ptr<DownloadTask>> pendingUris_;

    static inline platform::Ref<DownloadManager> instance_;
};

}  // namespace resources
