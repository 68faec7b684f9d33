/*
 * Checks the framework's linked list, which keeps removed nodes in a cache and reuses them for
 * later additions. Values reads a list out from front to back, so most expectations compare plain
 * vectors, while node reuse is shown by comparing addresses.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/GameFrameworkLinkedList.h"

namespace {

using framework::GameFrameworkException;
using List = framework::GameFrameworkLinkedList<int>;

std::vector<int> Values(const List& list) {
    return std::vector<int>(list.begin(), list.end());
}

TEST(GameFrameworkLinkedList, AddsWhereAskedAndFindsFromEitherEnd) {
    List list;
    auto two = list.AddLast(2);
    list.AddFirst(1);
    list.AddAfter(two, 4);
    // The node after two is the 4 just added, so 3 lands between them: 1, 2, 3, 4.
    list.AddBefore(std::next(two), 3);
    list.AddLast(2);
    EXPECT_EQ(Values(list), (std::vector<int>{1, 2, 3, 4, 2}));
    EXPECT_EQ(list.Find(2), two);
    // With 2 at both the second and the last place, Find and FindLast must give different nodes.
    EXPECT_EQ(list.FindLast(2), list.Last());
    EXPECT_EQ(list.Find(9), list.end());
    EXPECT_TRUE(list.Contains(3));
    EXPECT_TRUE(list.Remove(2));  // the first 2
    EXPECT_FALSE(list.Remove(9));
    EXPECT_EQ(Values(list), (std::vector<int>{1, 3, 4, 2}));
}

TEST(GameFrameworkLinkedList, RemovedNodesAreCachedAndReused) {
    List list;
    list.AddLast(1);
    list.AddLast(2);
    list.AddLast(3);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.CachedNodeCount(), 3);
    // The address of the stored value stands for the node that holds it.
    const int* firstNode = &*list.AddLast(7);
    list.AddLast(8);
    list.AddLast(9);
    EXPECT_EQ(list.CachedNodeCount(), 0);
    EXPECT_EQ(Values(list), (std::vector<int>{7, 8, 9}));
    list.RemoveFirst();
    EXPECT_EQ(&*list.AddFirst(6), firstNode);  // the very node that was removed
    list.ClearCachedNodes();
    EXPECT_EQ(list.CachedNodeCount(), 0);
}

TEST(GameFrameworkLinkedList, RemovingFromAnEmptyListRaises) {
    List list;
    try {
        list.RemoveFirst();
        FAIL();
    } catch (const GameFrameworkException& e) {
        EXPECT_EQ(std::string(e.what()), "First is invalid.");
    }
    try {
        list.RemoveLast();
        FAIL();
    } catch (const GameFrameworkException& e) {
        EXPECT_EQ(std::string(e.what()), "Last is invalid.");
    }
    // Asking for an end of an empty list gives end(), while removing there throws.
    EXPECT_EQ(list.First(), list.end());
    EXPECT_EQ(list.Last(), list.end());
}

TEST(GameFrameworkLinkedList, CopiesIntoAnArrayAtAnIndex) {
    List list;
    list.AddLast(1);
    list.AddLast(2);
    std::vector<int> array(4, 0);
    list.CopyTo(array, 1);
    EXPECT_EQ(array, (std::vector<int>{0, 1, 2, 0}));
    // Two values from index 3 would need five places, and the array has four.
    EXPECT_THROW(list.CopyTo(array, 3), std::out_of_range);
}

}  // namespace
