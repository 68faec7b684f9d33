#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "framework/ReferencePool.h"
#include "tests/framework/Raised.h"

namespace fwtest {

using framework::IReference;
using framework::ReferencePool;

class LogNode : public IReference {
public:
    std::string text;
    int clears = 0;
    void Clear() override {
        text.clear();
        ++clears;
    }
};

class OtherNode : public IReference {
public:
    void Clear() override {}
};

class AbstractNode : public IReference {};
QUELLMOOR_REGISTER_TYPE(AbstractNode, IReference);

class NotAReference {};
QUELLMOOR_REGISTER_TYPE(NotAReference, void);

framework::ReferencePoolInfo InfoOf(std::type_index type) {
    for (const auto& info : ReferencePool::GetAllReferencePoolInfos())
        if (info.Type() == type) return info;
    return framework::ReferencePoolInfo(type, -1, -1, -1, -1, -1, -1);
}

class ReferencePoolTest : public testing::Test {
protected:
    void SetUp() override { ReferencePool::ClearAll(); }
    void TearDown() override {
        ReferencePool::SetEnableStrictCheck(false);
        ReferencePool::ClearAll();
    }
};

TEST_F(ReferencePoolTest, AReleasedObjectIsClearedAndHandedOutAgain) {
    auto node = ReferencePool::Acquire<LogNode>();
    node->text = "line";
    LogNode* raw = node.get();
    ReferencePool::Release(std::move(node));
    EXPECT_EQ(raw->text, "");
    EXPECT_EQ(raw->clears, 1);

    auto again = ReferencePool::Acquire<LogNode>();
    EXPECT_EQ(again.get(), raw);
    const auto info = InfoOf(typeid(LogNode));
    EXPECT_EQ(info.UsingReferenceCount(), 1);
    EXPECT_EQ(info.AcquireReferenceCount(), 2);
    EXPECT_EQ(info.ReleaseReferenceCount(), 1);
    EXPECT_EQ(info.AddReferenceCount(), 1);
    EXPECT_EQ(info.UnusedReferenceCount(), 0);
    EXPECT_EQ(ReferencePool::Count(), 1);
}

TEST_F(ReferencePoolTest, AnObjectCanBeReleasedOnlyOnceSoTwoTakersNeverShareIt) {
    auto node = ReferencePool::Acquire<LogNode>();
    ReferencePool::Release(std::move(node));
    EXPECT_EQ(Raised([&] { ReferencePool::Release(std::move(node)); }), "Reference is invalid.");
    EXPECT_EQ(InfoOf(typeid(LogNode)).UnusedReferenceCount(), 1);
    EXPECT_EQ(InfoOf(typeid(LogNode)).ReleaseReferenceCount(), 1);

    auto first = ReferencePool::Acquire<LogNode>();
    auto second = ReferencePool::Acquire<LogNode>();
    EXPECT_NE(first.get(), second.get());
}

TEST_F(ReferencePoolTest, AnObjectGoesBackToTheCollectionOfItsOwnClass) {
    std::unique_ptr<IReference> node = ReferencePool::Acquire<OtherNode>();
    ReferencePool::Release(std::move(node));
    EXPECT_EQ(InfoOf(typeid(OtherNode)).UnusedReferenceCount(), 1);
    auto byType = ReferencePool::Acquire(typeid(OtherNode));
    EXPECT_NE(dynamic_cast<OtherNode*>(byType.get()), nullptr);
}

TEST_F(ReferencePoolTest, AddAndRemoveFillAndDrainTheQueue) {
    ReferencePool::Add<LogNode>(2);
    ReferencePool::Remove<LogNode>(5);
    auto info = InfoOf(typeid(LogNode));
    EXPECT_EQ(info.AddReferenceCount(), 2);
    EXPECT_EQ(info.RemoveReferenceCount(), 2);
    EXPECT_EQ(info.UnusedReferenceCount(), 0);

    ReferencePool::Add<LogNode>(3);
    ReferencePool::RemoveAll<LogNode>();
    EXPECT_EQ(InfoOf(typeid(LogNode)).RemoveReferenceCount(), 5);
    ReferencePool::ClearAll();
    EXPECT_EQ(ReferencePool::Count(), 0);
}

TEST_F(ReferencePoolTest, TheStrictCheckRefusesTypesThatCannotBeReferences) {
    ReferencePool::SetEnableStrictCheck(true);
    EXPECT_EQ(Raised([] { ReferencePool::Acquire(typeid(AbstractNode)); }),
              "Reference type is not a non-abstract class type.");
    EXPECT_EQ(Raised([] { ReferencePool::Add(typeid(NotAReference), 1); }),
              "Reference type 'fwtest.NotAReference' is invalid.");
    EXPECT_EQ(Raised([] { ReferencePool::Release(nullptr); }), "Reference is invalid.");
    ReferencePool::SetEnableStrictCheck(false);
    // Without the check a type that cannot be made still fails where an object is needed.
    EXPECT_EQ(Raised([] { ReferencePool::Acquire(typeid(AbstractNode)); }),
              "Reference type is not a non-abstract class type.");
}

TEST_F(ReferencePoolTest, ThreadsShareThePoolWithoutHandingOneObjectToTwo) {
    constexpr int kThreads = 4;
    constexpr int kRounds = 2000;
    std::atomic<int> overlaps{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < kRounds; ++i) {
                auto node = ReferencePool::Acquire<LogNode>();
                if (!node->text.empty()) ++overlaps;  // someone else's text: shared
                node->text = "mine";
                ReferencePool::Release(std::move(node));
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(overlaps.load(), 0);
    const auto info = InfoOf(typeid(LogNode));
    EXPECT_EQ(info.UsingReferenceCount(), 0);
    EXPECT_EQ(info.AcquireReferenceCount(), kThreads * kRounds);
    EXPECT_EQ(info.UnusedReferenceCount(), info.AddReferenceCount());
}

}  // namespace fwtest
