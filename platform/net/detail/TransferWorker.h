#pragma once

#include <curl/curl.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

namespace platform::net::detail {

struct Transfer;

// One thread that runs every transfer through a curl multi handle. Transfers start and stop through queues
// the thread takes up as soon as it is woken; bytes and results go back through each transfer's mailbox.
// It lives as long as the process; at exit its thread drops what still runs and ends.
class TransferWorker {
public:
    static TransferWorker& Get();

    void Start(std::shared_ptr<Transfer> transfer);
    // The worker lets go of the transfer without reporting anything more.
    void Cancel(std::shared_ptr<Transfer> transfer);
    // True once the process is exiting: the main-thread queue may be gone, so nothing more is posted to it.
    bool stopped() const { return stopped_; }

private:
    struct Running;

    TransferWorker();
    void Shutdown();
    void Run();
    bool TakeCommands();
    void Begin(std::shared_ptr<Transfer> transfer);
    void Finish(Running& running, CURLcode code);
    void Remove(const Transfer* transfer);

    std::mutex mutex_;
    std::vector<std::shared_ptr<Transfer>> starting_;
    std::vector<std::shared_ptr<Transfer>> cancelling_;
    bool stopping_ = false;
    std::atomic<bool> stopped_{false};

    CURLM* multi_ = nullptr;
    // Worker thread only.
    std::unordered_map<const Transfer*, std::unique_ptr<Running>> running_;
    std::thread thread_;
};

}  // namespace platform::net::detail
