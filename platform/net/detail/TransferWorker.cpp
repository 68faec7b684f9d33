/*
 * Runs HTTP and file transfers on one background thread around a curl multi handle. Start and
 * Cancel only queue work under the mutex and wake the thread; its loop takes both queues, lets
 * curl make progress, reports finished transfers and sleeps until there is activity, a wakeup or a
 * second has passed. A transfer in the multi handle has a Running, found by its Transfer pointer,
 * whose callbacks pass body bytes to Transfer::Received and collect headers until Finish hands the
 * result to Transfer::Ended. Shutdown stops and joins the thread at exit.
 */
#include "platform/net/detail/TransferWorker.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>

#include "platform/AsciiText.h"
#include "platform/MainThread.h"
#include "platform/net/detail/CurlAddress.h"
#include "platform/net/detail/Transfer.h"

namespace platform::net::detail {
namespace {

constexpr long kMaxRedirects = 32;
// A server that never accepts the connection ends the request as one that never answers does.
constexpr long kConnectTimeoutMs = 30000;
// Redirects never lead from the web into the local file system.
constexpr const char* kProtocols = "http,https,file";
constexpr const char* kRedirectProtocols = "http,https";

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

// A transfer while it is in the multi handle; curl's callbacks reach it through their user pointer.
struct TransferWorker::Running {
    std::shared_ptr<Transfer> transfer;
    CURL* handle = nullptr;
    curl_slist* requestHeaders = nullptr;
    bool isFile = false;
    bool lengthSent = false;
    std::uint64_t bodyBytes = 0;
    bool tooLarge = false;
    std::string statusLine;
    std::vector<Header> headers;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    ~Running() {
        curl_slist_free_all(requestHeaders);
        if (handle) curl_easy_cleanup(handle);
    }

    // The announced body size, handed over once, before the first bytes.
    std::int64_t TakeLength() {
        if (lengthSent) return -1;
        lengthSent = true;
        curl_off_t length = -1;
        curl_easy_getinfo(handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        return length;
    }

    static std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
        auto& self = *static_cast<Running*>(user);
        // Any return value other than the length given makes curl end the transfer with a write
        // error.
        if (self.transfer->cancelled) return 0;
        const std::size_t length = size * count;
        const std::uint64_t limit = self.transfer->config.maxBodyBytes;
        // Counted before the check, so the chunk that crosses the limit is not passed on: with a
        // limit of 100, chunks of 60 and 60 hand over the first, then stop at 120. A body of
        // exactly 100 is accepted. This catches bodies whose size was not announced.
        self.bodyBytes += length;
        if (limit > 0 && self.bodyBytes > limit) {
            self.tooLarge = true;
            return 0;  // curl ends the transfer
        }
        const std::int64_t announced = self.TakeLength();
        self.transfer->Received({reinterpret_cast<const std::uint8_t*>(data), length}, announced);
        return length;
    }

    // A status line starts a response (a redirect's or the final one); its header lines follow.
    static std::size_t ReadHeader(char* data, std::size_t size, std::size_t count, void* user) {
        auto& self = *static_cast<Running*>(user);
        const std::size_t length = size * count;
        const std::string_view line = TrimAscii(std::string_view(data, length), " \t\r\n");
        if (line.starts_with("HTTP/")) {
            self.statusLine = line;
            // Drops the headers of the earlier response, so after a redirect Finish reports just
            // those of the last one.
            self.headers.clear();
            return length;
        }
        const auto colon = line.find(':');
        if (colon != std::string_view::npos && colon > 0)
            self.headers.emplace_back(TrimAscii(line.substr(0, colon), " \t\r\n"),
                                      TrimAscii(line.substr(colon + 1), " \t\r\n"));
        return length;
    }

    void AddRequestHeader(const std::string& line) {
        requestHeaders = curl_slist_append(requestHeaders, line.c_str());
    }

    void Configure() {
        const RequestConfig& config = transfer->config;
        const CurlAddress address = ToCurlAddress(config.url);
        isFile = address.isFile;
        curl_easy_setopt(handle, CURLOPT_URL, address.url.c_str());
        curl_easy_setopt(handle, CURLOPT_PRIVATE, this);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Running::WriteBody);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &Running::ReadHeader);
        curl_easy_setopt(handle, CURLOPT_HEADERDATA, this);
        curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorBuffer);
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        // Dropping a transfer must not wait for a name lookup still running in curl's resolver thread.
        curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, kRedirectProtocols);
        // Rounded to whole milliseconds but at least 1, because curl reads 0 as no limit: 0.25 s
        // gives 250, and 0.0001 s gives 1 instead of 0.
        if (config.timeoutSeconds > 0.0)
            curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS,
                             std::max(1L, static_cast<long>(config.timeoutSeconds * 1000.0 + 0.5)));
        curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
        // Both values are raised to at least 1, since a 0 in either would switch curl's check off;
        // 1.6 s rounds to 2, and 0.2 s becomes 1.
        if (config.lowSpeedSeconds > 0.0) {
            curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT,
                             std::max(1L, static_cast<long>(config.lowSpeedBytes)));
            curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME,
                             std::max(1L, static_cast<long>(config.lowSpeedSeconds + 0.5)));
        }
        // An announced size above the limit fails before any byte is taken.
        if (config.maxBodyBytes > 0)
            curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(config.maxBodyBytes));
        ConfigureMethod(config);
        ConfigureHeaders(config);
    }

    void ConfigureMethod(const RequestConfig& config) {
        static const char kEmpty[] = "";
        if (config.method == "HEAD") {
            curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
            return;
        }
        if (config.method == "POST" || config.hasBody) {
            // curl does not copy this data, only the pointer; it points into the Transfer's
            // config, which must stay unchanged while the transfer runs. An empty vector may give
            // a null pointer, which would make curl ask its read callback for the body.
            const void* body = config.body.empty() ? kEmpty : static_cast<const void*>(config.body.data());
            curl_easy_setopt(handle, CURLOPT_POSTFIELDS, body);
            curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(config.body.size()));
        }
        // For a PUT with a body, POSTFIELDS has turned the request into a POST, and this replaces
        // just the method name sent. Without a body it replaces the default GET.
        if (config.method != "GET" && config.method != "POST")
            curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, config.method.c_str());
    }

    void ConfigureHeaders(const RequestConfig& config) {
        bool hasContentType = false;
        bool hasExpect = false;
        for (const auto& [name, value] : config.headers) {
            hasContentType = hasContentType || EqualsNoCase(name, "Content-Type");
            hasExpect = hasExpect || EqualsNoCase(name, "Expect");
            // curl sends "Name;" as a header with an empty value.
            AddRequestHeader(value.empty() ? name + ";" : name + ": " + value);
        }
        const bool sendsBody = config.method != "HEAD" && (config.method == "POST" || config.hasBody);
        if (sendsBody && !hasContentType)
            AddRequestHeader("Content-Type: " + (config.contentType.empty()
                                                     ? std::string("application/octet-stream")
                                                     : config.contentType));
        // Without this curl waits for a "100 Continue" before sending a large body.
        if (!hasExpect) AddRequestHeader("Expect:");
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, requestHeaders);
    }
};

TransferWorker& TransferWorker::Get() {
    // Never destroyed: requests may still be disposed of by static destructors after the thread has ended.
    static TransferWorker* worker = [] {
        auto* created = new TransferWorker();
        std::atexit([] { Get().Shutdown(); });
        return created;
    }();
    return *worker;
}

TransferWorker::TransferWorker() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    // Statics are destroyed in the reverse order of their making: touching the main-thread queue now makes it
    // outlive this worker's thread, which posts into it until it is joined at exit.
    MainThread::Post([] {});
    thread_ = std::thread([this] { Run(); });
}

void TransferWorker::Shutdown() {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        stopping_ = true;
        stopped_ = true;
        starting_.clear();
        cancelling_.clear();
        // Waking under the lock is what keeps multi_ valid here: the thread has to take the same
        // lock to see stopping_, and it frees multi_ only after that. Start and Cancel rely on the
        // same order.
        curl_multi_wakeup(multi_);
    }
    // Joined without the lock, which the thread still needs in TakeCommands to leave its loop.
    thread_.join();
}

void TransferWorker::Start(std::shared_ptr<Transfer> transfer) {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    starting_.push_back(std::move(transfer));
    curl_multi_wakeup(multi_);
}

void TransferWorker::Cancel(std::shared_ptr<Transfer> transfer) {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    cancelling_.push_back(std::move(transfer));
    curl_multi_wakeup(multi_);
}

void TransferWorker::Run() {
    while (TakeCommands()) {
        int stillRunning = 0;
        curl_multi_perform(multi_, &stillRunning);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            Running* running = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &running);
            // Copied out first, because the message is no longer valid once Remove detaches the
            // handle.
            const CURLcode code = message->data.result;
            Finish(*running, code);
            Remove(running->transfer.get());
        }
        curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
    }
    // curl wants the easy handles detached, then cleaned up, and the multi handle cleaned up last.
    // Transfers still running at this point get no Ended call.
    for (auto& entry : running_) curl_multi_remove_handle(multi_, entry.second->handle);
    running_.clear();
    curl_multi_cleanup(multi_);
    multi_ = nullptr;
}

bool TransferWorker::TakeCommands() {
    std::vector<std::shared_ptr<Transfer>> starting;
    std::vector<std::shared_ptr<Transfer>> cancelling;
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return false;
        starting.swap(starting_);
        cancelling.swap(cancelling_);
    }
    for (auto& transfer : starting) Begin(std::move(transfer));
    for (const auto& transfer : cancelling) Remove(transfer.get());
    return true;
}

void TransferWorker::Begin(std::shared_ptr<Transfer> transfer) {
    // Cancelled while still queued: the main thread has already ended the request, and the Remove
    // that follows finds nothing.
    if (transfer->cancelled) return;
    auto running = std::make_unique<Running>();
    running->transfer = std::move(transfer);
    running->handle = curl_easy_init();
    if (!running->handle) {
        // Reporting the end is what releases the request's pending mark and runs its handlers;
        // returning silently would leave it waiting.
        running->transfer->Ended(TransferResult{0, {}, "Could not create a transfer", true});
        return;
    }
    running->Configure();
    if (curl_multi_add_handle(multi_, running->handle) != CURLM_OK) {
        running->transfer->Ended(TransferResult{0, {}, "Could not start a transfer", true});
        return;
    }
    const Transfer* key = running->transfer.get();
    running_.emplace(key, std::move(running));
}

void TransferWorker::Finish(Running& running, CURLcode code) {
    if (running.transfer->cancelled) return;
    TransferResult result;
    long status = 0;
    curl_easy_getinfo(running.handle, CURLINFO_RESPONSE_CODE, &status);
    // A file read has no status of its own; a successful one answers like a web server would.
    result.responseCode = code == CURLE_OK && running.isFile ? 200 : status;
    result.headers = std::move(running.headers);
    // Comes before the general failure branch, as a body stopped by WriteBody reaches here as a
    // plain write error and would get curl's text for that.
    if (running.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        result.networkError = true;
        result.error =
            "Response body larger than " + std::to_string(running.transfer->config.maxBodyBytes) + " bytes";
    } else if (code != CURLE_OK) {
        result.networkError = true;
        result.error = running.errorBuffer[0] ? running.errorBuffer : curl_easy_strerror(code);
    } else if (result.responseCode >= 400) {
        // networkError stays false, so Transfer::Complete sets httpError instead; the text is a
        // status line such as "HTTP/1.1 404 Not Found".
        result.error = running.statusLine.empty() ? "HTTP error " + std::to_string(result.responseCode)
                                                  : running.statusLine;
    }
    // A response without a body never reached WriteBody, so its size is announced here, ahead of
    // the end: a HEAD answer with Content-Length 5000 still reports 5000.
    if (!running.lengthSent) running.transfer->Received({}, running.TakeLength());
    running.transfer->Ended(std::move(result));
}

void TransferWorker::Remove(const Transfer* transfer) {
    const auto found = running_.find(transfer);
    // Normal when the transfer finished, or never began, before its cancellation was taken from
    // the queue.
    if (found == running_.end()) return;
    // Detached before the erase, which destroys the Running and with it the easy handle; that also
    // drops the worker's reference to the Transfer.
    curl_multi_remove_handle(multi_, found->second->handle);
    running_.erase(found);
}

}  // namespace platform::net::detail
