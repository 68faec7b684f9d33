// MsgDispatcher.SendMessage to ten listeners; target: at most 1 us a send.
#include <benchmark/benchmark.h>

#include <any>
#include <vector>

#include "framework/MsgDispatcher.h"

namespace {

using framework::MsgArgs;
using framework::MsgDispatcher;

struct Listener {
    int received = 0;
    // Null arguments count as one message; otherwise the number of arguments is added.
    void OnMessage(const MsgArgs& args) { received += args ? static_cast<int>(args->size()) : 1; }
};

void SendToTenListeners(benchmark::State& state) {
    MsgDispatcher::ClearEvent();
    // Sized up front and never grown, because the handlers are bound to the addresses of the
    // elements and a reallocation would leave them dangling.
    std::vector<Listener> listeners(10);
    for (auto& l : listeners)
        MsgDispatcher::AddEventListener("GF_GameFocus",
                                        MsgDispatcher::EventHandler::Bind(&l, &Listener::OnMessage));
    // Built once outside the loop, so the figure covers sending and not making the arguments.
    const MsgArgs args = MsgDispatcher::Args(true);
    for (auto _ : state) MsgDispatcher::SendMessage("GF_GameFocus", args);
    benchmark::DoNotOptimize(listeners[9].received);
    state.counters["target_ns"] = 1000;
    // The handlers are dropped here while the listeners they point to still exist.
    MsgDispatcher::ClearEvent();
}
BENCHMARK(SendToTenListeners);

}  // namespace

BENCHMARK_MAIN();
