#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "framework/RandomHelper.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using framework::RandomHelper;
using framework::RandomObject;

class RandomHelperTest : public testing_support::HeadlessWorld {
protected:
    void SetUp() override {
        HeadlessWorld::SetUp();
        RandomHelper::SetSeed(12345);
    }
};

struct Weighted : RandomObject {
    explicit Weighted(int id, int weight) : id(id) { SetWeight(weight); }
    int id;
    bool operator==(const Weighted& other) const { return id == other.id; }
};

TEST_F(RandomHelperTest, RangesIncludeBothEnds) {
    EXPECT_EQ(RandomHelper::Random(3, 3), 3);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(RandomHelper::Random(0, 1));
    EXPECT_EQ(seen, (std::set<int>{0, 1}));
    const int extremes =
        RandomHelper::Random(std::numeric_limits<int>::max() - 1, std::numeric_limits<int>::max());
    EXPECT_GE(extremes, std::numeric_limits<int>::max() - 1);
    EXPECT_THROW(RandomHelper::Random(2, 1), std::invalid_argument);
    const int range[] = {7, 7};
    EXPECT_EQ(RandomHelper::Random(std::span<const int>(range)), 7);
    const int single[] = {9};
    EXPECT_EQ(RandomHelper::Random(std::span<const int>(single)), 9);
}

TEST_F(RandomHelperTest, PercentEnds) {
    for (int i = 0; i < 200; ++i) {
        EXPECT_FALSE(RandomHelper::RandomPercent(0));
        EXPECT_TRUE(RandomHelper::RandomPercent(100));
    }
}

TEST_F(RandomHelperTest, RandomsAreDistinctOrNone) {
    EXPECT_EQ(RandomHelper::Randoms(3, 5, 7), std::nullopt);
    EXPECT_TRUE(Logged("随机次数[3]大于区间值[2]"));
    auto two = RandomHelper::Randoms(2, 5, 7);
    ASSERT_TRUE(two);
    std::sort(two->begin(), two->end());
    EXPECT_EQ(*two, (std::vector<int>{5, 6}));
    auto wide = RandomHelper::Randoms(50, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    ASSERT_TRUE(wide);
    EXPECT_EQ(std::set<int>(wide->begin(), wide->end()).size(), 50u);
    EXPECT_EQ(RandomHelper::Randoms(-5, 5, 3), std::nullopt);
    EXPECT_TRUE(Logged("随机区间值错误[3]小于[5]"));
}

TEST_F(RandomHelperTest, RandomGetNumWithAndWithoutCopy) {
    std::vector<int> list{1, 2, 3, 4, 5};
    const auto copied = RandomHelper::RandomGetNum(list, 3, true);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(std::set<int>(copied.begin(), copied.end()).size(), 3u);
    const auto picked = RandomHelper::RandomGetNum(list, 10, false);
    EXPECT_EQ(std::set<int>(picked.begin(), picked.end()), (std::set<int>{1, 2, 3, 4, 5}));
    // Each pick's slot took the element then at the end of the unpicked range, so the list changed.
    EXPECT_NE(list, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(RandomHelperTest, WeightedPicks) {
    const std::vector<Weighted> list{Weighted(0, 0), Weighted(1, 3), Weighted(2, 0)};
    EXPECT_EQ(RandomHelper::GetRandomWeight(list, 0), std::nullopt);
    EXPECT_EQ(RandomHelper::GetRandomWeight(list, 4), std::nullopt);
    EXPECT_EQ(RandomHelper::GetRandomWeight(list, 3), list);
    std::map<int, int> firsts;
    for (int i = 0; i < 2000; ++i) ++firsts[RandomHelper::GetRandomWeight(list, 1)->front().id];
    // Weight 3 against 0 (total 6): the heavy key is 4..9, a light one 1..6, so a light element comes first
    // in a sixth to a fifth of the picks. The generator is seeded, and the bounds are wide besides.
    EXPECT_GT(firsts[1], 1200);
    EXPECT_GT(firsts[0], 30);
    EXPECT_GT(firsts[2], 30);
    const std::vector<std::shared_ptr<Weighted>> pointers{std::make_shared<Weighted>(0, 5),
                                                          std::make_shared<Weighted>(1, 5)};
    EXPECT_EQ(RandomHelper::GetRandomWeight(pointers, 1)->size(), 1u);
    const std::vector<Weighted> huge{Weighted(0, std::numeric_limits<int>::max()),
                                     Weighted(1, std::numeric_limits<int>::max())};
    EXPECT_EQ(RandomHelper::GetRandomWeight(huge, 1)->size(), 1u);
}

TEST_F(RandomHelperTest, ShuffleKeepsTheElementsAndShortListsAsTheyAre) {
    std::vector<int> two{1, 2};
    RandomHelper::Shuffle(two);
    EXPECT_EQ(two, (std::vector<int>{1, 2}));
    std::vector<int> list{1, 2, 3, 4, 5, 6};
    bool changed = false;
    for (int i = 0; i < 20 && !changed; ++i) {
        RandomHelper::Shuffle(list);
        changed = list != std::vector<int>{1, 2, 3, 4, 5, 6};
    }
    EXPECT_TRUE(changed);
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST_F(RandomHelperTest, SameSeedSameDraws) {
    RandomHelper::SetSeed(99);
    std::vector<int> a, b;
    for (int i = 0; i < 10; ++i) a.push_back(RandomHelper::Random(0, 1000000));
    RandomHelper::SetSeed(99);
    for (int i = 0; i < 10; ++i) b.push_back(RandomHelper::Random(0, 1000000));
    EXPECT_EQ(a, b);
}

}  // namespace
