/*
 * Sends each log line to the console, to an optional file and to subscribers. One mutex guards the
 * shared state, but handlers are called outside it, on a snapshot of the subscriptions, so a
 * handler may itself log, subscribe or unsubscribe. Threaded subscribers are called on the writing
 * thread; the others are called at once when that is the main thread, and otherwise the entry
 * waits in pendingForMain until DrainMainThread.
 */
#include "platform/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <unistd.h>

namespace platform {
namespace {

// Shared between the list and the snapshots taken from it, so a subscription erased from the list
// stays alive while a delivery still holds it. The const fields can be read without the mutex, and
// the two atomics carry the handshake between Deliver and Unsubscribe.
struct Subscription {
    Subscription(int id, Log::Handler handler, bool threaded)
        : id(id), handler(std::move(handler)), threaded(threaded) {}
    const int id;
    const Log::Handler handler;
    const bool threaded;
    std::atomic<bool> active{true};
    std::atomic<int> inFlight{0};
};

using SubscriptionPtr = std::shared_ptr<Subscription>;

// The subscriptions being called on this thread, innermost last: Unsubscribe from inside a handler must not
// wait for itself.
thread_local std::vector<const Subscription*> callingHere;

struct Entry {
    std::string message;
    std::string stackTrace;
    LogType type;
};

// A variable that is set but empty counts as not asking.
bool NoColourAsked() {
    const char* noColour = std::getenv("NO_COLOR");
    return noColour && *noColour;
}

struct LogState {
    std::mutex mutex;
    std::vector<SubscriptionPtr> subscriptions;
    std::deque<Entry> pendingForMain;
    std::FILE* file = nullptr;
    bool console = true;
    const bool noColour = NoColourAsked();
    int nextId = 1;
    // Until MarkMainThread is called, the thread that first uses the log counts as the main one.
    std::thread::id mainThread = std::this_thread::get_id();
};

LogState& State() {
    static LogState state;
    return state;
}

const char* ConsoleColour(LogType type) {
    switch (type) {
        case LogType::Warning:
            return "\033[33m";
        case LogType::Error:
        case LogType::Assert:
        case LogType::Exception:
            return "\033[31m";
        default:
            return "";
    }
}

std::vector<SubscriptionPtr> Snapshot(LogState& state, bool threaded) {
    std::lock_guard lock(state.mutex);
    std::vector<SubscriptionPtr> result;
    for (const auto& s : state.subscriptions)
        if (s->threaded == threaded) result.push_back(s);
    return result;
}

// Counted in before looking at the flag, so that Unsubscribe (flag first, then count) never misses a call.
class Calling {
public:
    explicit Calling(Subscription& s) : s_(s) {
        ++s_.inFlight;
        callingHere.push_back(&s_);
    }
    ~Calling() {
        callingHere.pop_back();
        --s_.inFlight;
    }
    Calling(const Calling&) = delete;
    Calling& operator=(const Calling&) = delete;

private:
    Subscription& s_;
};

void Deliver(const std::vector<SubscriptionPtr>& subscribers, const Entry& entry) {
    for (const auto& s : subscribers) {
        // Lives for one turn of the loop, so the count goes down again even when the handler
        // throws. A subscription removed after the snapshot was taken is still in the list here,
        // and its cleared flag skips it.
        Calling calling(*s);
        if (s->active) s->handler(entry.message, entry.stackTrace, entry.type);
    }
}

// Lines go out whole and at once, so that the lines of stdout and stderr keep their order when both are
// captured together.
void WriteConsole(const LogState& state, LogType type, const std::string& message) {
    std::FILE* stream = type == LogType::Log ? stdout : stderr;
    // Colour codes are for a person at a terminal: not for files and pipes (asked at every line, as the
    // stream may be redirected meanwhile), nor when NO_COLOR asks for none.
    const bool coloured = !state.noColour && ::isatty(::fileno(stream)) == 1;
    const char* colour = coloured ? ConsoleColour(type) : "";
    // Plain log lines have an empty colour even at a terminal, and then the reset code is left out
    // as well.
    std::fprintf(stream, "%s%s%s\n", colour, message.c_str(), *colour ? "\033[0m" : "");
    std::fflush(stream);
}

}  // namespace

const char* Log::TypeName(LogType type) {
    switch (type) {
        case LogType::Log:
            return "Log";
        case LogType::Warning:
            return "Warning";
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Exception:
            return "Exception";
    }
    return "Log";
}

void Log::Write(LogType type, const std::string& message, const std::string& stackTrace) {
    auto& state = State();
    Entry entry{message, stackTrace, type};
    {
        std::lock_guard lock(state.mutex);
        // Console and file are written under one lock, so lines from several threads come whole
        // and in the same order in both. The lock ends before the handlers run: the mutex is not
        // recursive, and Snapshot and IsMainThread take it again.
        if (state.console) WriteConsole(state, type, message);
        if (state.file) {
            std::fprintf(state.file, "[%s] %s\n", TypeName(type), message.c_str());
            std::fflush(state.file);
        }
    }
    Deliver(Snapshot(state, true), entry);
    if (IsMainThread()) {
        // Called at once, without draining first, so a line of the main thread can reach
        // subscribers before older lines that worker threads have queued.
        Deliver(Snapshot(state, false), entry);
        return;
    }
    std::lock_guard lock(state.mutex);
    state.pendingForMain.push_back(std::move(entry));
}

int Log::Subscribe(Handler handler, bool threaded) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // Ids count up from 1 and are not given out again after Unsubscribe.
    int id = state.nextId++;
    state.subscriptions.push_back(std::make_shared<Subscription>(id, std::move(handler), threaded));
    return id;
}

// Returns once no other thread is inside the handler, so that what it captured may go away.
void Log::Unsubscribe(int id) {
    auto& state = State();
    SubscriptionPtr removed;
    {
        std::lock_guard lock(state.mutex);
        auto it = std::find_if(state.subscriptions.begin(), state.subscriptions.end(),
                               [id](const SubscriptionPtr& s) { return s->id == id; });
        // An unknown id, or one already removed, is ignored.
        if (it == state.subscriptions.end()) return;
        removed = *it;
        state.subscriptions.erase(it);
    }
    removed->active = false;
    // Calls of this handler further up our own stack cannot end while we wait, so they are allowed
    // for. A handler that removes itself has inFlight 1 and here 1 and goes on at once; with
    // another thread inside as well, 2 > 1 waits for that thread.
    const int here = static_cast<int>(std::count(callingHere.begin(), callingHere.end(), removed.get()));
    while (removed->inFlight > here) std::this_thread::yield();
}

bool Log::SetFile(const std::string& path) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // The old file is closed before the new one is opened, so after a failed open the log has no
    // file at all. Existing contents are kept, as the new file is opened for appending.
    if (state.file) std::fclose(state.file);
    state.file = std::fopen(path.c_str(), "a");
    return state.file != nullptr;
}

void Log::CloseFile() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (state.file) std::fclose(state.file);
    state.file = nullptr;
}

void Log::SetConsole(bool enabled) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.console = enabled;
}

void Log::MarkMainThread() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.mainThread = std::this_thread::get_id();
}

bool Log::IsMainThread() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.mainThread == std::this_thread::get_id();
}

void Log::DrainMainThread() {
    auto& state = State();
    std::deque<Entry> pending;
    {
        std::lock_guard lock(state.mutex);
        // Taken out whole, so handlers run without the lock and lines queued meanwhile wait for
        // the next drain.
        pending.swap(state.pendingForMain);
    }
    // One snapshot serves the whole batch: a subscriber added by a handler during the drain does
    // not see the remaining entries.
    auto subscribers = Snapshot(state, false);
    for (const auto& entry : pending) Deliver(subscribers, entry);
}

}  // namespace platform
