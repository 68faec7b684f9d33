#include "platform/assets/AssetWorker.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include <SDL_thread.h>

#include "platform/MainThread.h"

namespace platform {
namespace {

class Worker {
public:
    Worker() {
        // Statics end in the reverse order of their making: touching the main-thread queue first makes it
        // outlive this worker, whose last job may still post into it while the process ends.
        MainThread::Post([] {});
        thread_ = std::thread([this] { Loop(); });
    }

    ~Worker() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            jobs_.clear();
        }
        wake_.notify_one();
        thread_.join();
    }

    void Add(std::function<void()> job) {
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
        }
        wake_.notify_one();
    }

private:
    void Loop() {
        Jobs();
        // Decoders report through SDL, which keeps an error buffer per thread and frees it by itself only
        // on threads it started.
        SDL_TLSCleanup();
    }

    void Jobs() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
                if (stopping_) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            job();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace

void AssetWorker::Run(std::function<void()> job) {
    static Worker worker;
    // Pending until the job, which posts its result, has run (or is dropped at exit).
    worker.Add([job = std::move(job), pending = std::make_shared<MainThread::Pending>()] { job(); });
}

}  // namespace platform
