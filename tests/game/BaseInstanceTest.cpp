/*
 * Races sixteen threads for one singleton and checks that all of them got the same address and
 * that its constructor ran once.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "game/BaseInstance.h"

namespace {

std::atomic<int> made{0};

class Shared : public game::BaseInstance<Shared> {
public:
    Shared() { ++made; }
};

TEST(BaseInstance, ThreadsThatAskAtOnceShareOneInstance) {
    std::vector<std::thread> threads;
    std::vector<Shared*> seen(16, nullptr);
    // The threads spin on this flag until the last one has been created, so that their first calls
    // overlap.
    std::atomic<bool> go{false};
    for (std::size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&, i] {
            while (!go) std::this_thread::yield();
            seen[i] = &Shared::Instance();
        });
    go = true;
    for (auto& thread : threads) thread.join();
    for (Shared* instance : seen) EXPECT_EQ(instance, &Shared::Instance());
    EXPECT_EQ(made, 1);
}

}  // namespace
