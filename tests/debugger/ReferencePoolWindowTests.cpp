/*
 * Checks the debugger page that lists reference pools grouped by assembly, where a class's
 * outermost namespace stands for its assembly. Tests fill pools with Add or Acquire, then read the
 * page's groups, sort them with the page's own comparison, or click the drawn page. The pools are
 * shared by the whole process, so the fixture empties them before and after each test.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "debugger/ReferencePoolInformationWindow.h"
#include "framework/IReference.h"
#include "framework/ReferencePool.h"
#include "tests/debugger/DebuggerPageFixture.h"

namespace poolsample {

// Pooled classes of two namespaces, whose short and full names sort in opposite orders.
class Zebra : public framework::IReference {
public:
    void Clear() override {}
};

namespace inner {
// The nested namespace still counts as poolsample, so this pool shares a group with Zebra.
class Apple : public framework::IReference {
public:
    void Clear() override {}
};
}  // namespace inner

}  // namespace poolsample

namespace poolother {
class Mango : public framework::IReference {
public:
    void Clear() override {}
};
}  // namespace poolother

namespace {

using CommonGameModule::Debugger::ReferencePoolInformationWindow;
using framework::ReferencePool;

// Keeps the order of the groups, so that a comparison checks the order as well as the names.
std::vector<std::string> Assemblies(const std::vector<ReferencePoolInformationWindow::Group>& groups) {
    std::vector<std::string> names;
    for (const auto& group : groups) names.push_back(group.first);
    return names;
}

class ReferencePoolWindow : public debuggertest::DebuggerPageFixture {
protected:
    void SetUp() override {
        DebuggerPageFixture::SetUp();
        ReferencePool::ClearAll();
        page = std::make_shared<ReferencePoolInformationWindow>();
    }
    void TearDown() override {
        ReferencePool::ClearAll();
        DebuggerPageFixture::TearDown();
    }
    // Names of one assembly's pools, in the order the page lists them.
    std::vector<std::string> Sorted(const std::string& assembly) const {
        // Each group is taken by value, so the sort below rearranges a copy.
        for (auto group : page->ReferencePoolInfos()) {
            if (group.first != assembly) continue;
            // The comparison follows the page's toggle, so the same pools can come out in another
            // order after SetShowFullClassName.
            std::sort(group.second.begin(), group.second.end(),
                      [this](const auto& a, const auto& b) { return page->Comparison(a, b); });
            std::vector<std::string> names;
            for (const auto& info : group.second) names.push_back(framework::TypeShortName(info.Type()));
            return names;
        }
        return {};
    }
    std::shared_ptr<ReferencePoolInformationWindow> page;
};

TEST_F(ReferencePoolWindow, ListsThePoolsByAssemblyInTheOrderTheyAreMetWithTheirCounters) {
    // Add leaves its instances unused, while Acquire on the empty Apple pool leaves one in use.
    ReferencePool::Add<poolsample::Zebra>(2);
    ReferencePool::Add<poolother::Mango>(1);
    auto apple = ReferencePool::Acquire<poolsample::inner::Apple>();
    const auto groups = page->ReferencePoolInfos();
    const auto infos = ReferencePool::GetAllReferencePoolInfos();
    ASSERT_EQ(infos.size(), 3u);
    // The expected order is worked out from the pools' own listing, so the test does not rely on
    // the order in which classes were first used.
    std::vector<std::string> firstMet;
    for (const auto& info : infos) {
        const std::string assembly = ReferencePoolInformationWindow::AssemblyName(info);
        if (std::find(firstMet.begin(), firstMet.end(), assembly) == firstMet.end())
            firstMet.push_back(assembly);
    }
    EXPECT_EQ(Assemblies(groups), firstMet);
    // Three pools, but Zebra and Apple share an assembly.
    EXPECT_EQ(groups.size(), 2u);
    for (const auto& group : groups) {
        if (group.first != "poolsample") continue;
        ASSERT_EQ(group.second.size(), 2u);
        for (const auto& info : group.second) {
            if (framework::TypeShortName(info.Type()) == "Zebra") {
                EXPECT_EQ(info.UnusedReferenceCount(), 2);
                EXPECT_EQ(info.AddReferenceCount(), 2);
            } else {
                EXPECT_EQ(info.UsingReferenceCount(), 1);
                EXPECT_EQ(info.AcquireReferenceCount(), 1);
            }
        }
    }
    // Given back only after the counters are read; an earlier release would take the count in use
    // from 1 to 0.
    ReferencePool::Release(std::move(apple));
}

TEST_F(ReferencePoolWindow, RowsSortByShortNameOrByFullNameWhileTheToggleIsOn) {
    ReferencePool::Add<poolsample::Zebra>(1);
    ReferencePool::Add<poolsample::inner::Apple>(1);
    EXPECT_EQ(Sorted("poolsample"), (std::vector<std::string>{"Apple", "Zebra"}));
    page->SetShowFullClassName(true);
    // "poolsample.Zebra" comes before "poolsample.inner.Apple": capitals sort before small letters.
    EXPECT_EQ(Sorted("poolsample"), (std::vector<std::string>{"Zebra", "Apple"}));
}

TEST_F(ReferencePoolWindow, TheToggleUnderTheSummaryShowsFullNames) {
    ReferencePool::Add<poolsample::Zebra>(1);
    // The page has to be drawn before a click can land on its toggle.
    Show(page);
    RunFrames(2);
    ASSERT_FALSE(page->showFullClassName());
    // Title, then the box with its two rows, then the toggle.
    Click({20.0f, 120.0f});
    EXPECT_TRUE(page->showFullClassName());
    RunFrames(2);
    EXPECT_TRUE(page->showFullClassName()) << "the toggle keeps its state between draws";
}

}  // namespace
