/*
 * Exercises the scene-tree helpers, value conversions, random ids, object pools and list joining.
 * Tests that build scene objects derive from HeadlessWorld and use RunFrames where an effect needs
 * a frame to settle; the others are plain tests without a world. The pools are reached through
 * static calls, so what one step releases is what the next Get or CountInactive sees.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/ExtensionMethods.h"
#include "framework/GameHelper.h"
#include "framework/HashSetPool.h"
#include "framework/Helper.h"
#include "framework/ListPool.h"
#include "framework/Utils.h"
#include "platform/Behaviour.h"
#include "platform/SceneObject.h"
#include "tests/support/HeadlessWorld.h"

namespace fwtest {

using framework::ExtensionMethods;
using framework::Utils;
using platform::SceneObject;

// An empty component to search for; its class name is also the object name expected from
// CreateHelper.
class Marker : public platform::Behaviour {};

class UtilsTest : public testing_support::HeadlessWorld {};

TEST_F(UtilsTest, FindsChildrenPeersAndComponentsInParents) {
    SceneObject* root = SceneObject::Create("root");
    SceneObject* a = Utils::NewSceneObject(root, "a");
    SceneObject* b = Utils::NewSceneObject(a, "b");
    SceneObject* c = Utils::NewSceneObject(root, "c");
    // The marker sits on the root alone, so the search from b has to climb through a to find it.
    root->AddComponent<Marker>();

    EXPECT_EQ(Utils::Child(root, "a/b"), b);
    EXPECT_EQ(Utils::Child(root, "x"), nullptr);
    EXPECT_EQ(Utils::Child(nullptr, "a"), nullptr);
    EXPECT_EQ(Utils::Peer(a, "c"), c);
    EXPECT_EQ(Utils::Peer(&c->transform(), "a"), a);
    EXPECT_EQ(Utils::Peer(root, "a"), nullptr);  // no parent, no siblings
    EXPECT_EQ(Utils::FindInParents<Marker>(b), root->GetComponent<Marker>());
    EXPECT_EQ(Utils::FindInParents<Marker>(nullptr), nullptr);
}

TEST_F(UtilsTest, SetParentWithResetTakesTheParentsLayerAndAPlainPose) {
    SceneObject* parent = SceneObject::Create("parent");
    parent->SetLayer(5);
    // The parent's offset tells a kept local pose from a kept world pose: keeping the world
    // position would turn the child's local x from 1 into -9.
    parent->transform().SetLocalPosition({10, 0, 0});
    SceneObject* child = SceneObject::Create("child");
    child->transform().SetLocalPosition({1, 2, 3});
    child->transform().SetLocalScale({2, 2, 2});

    Utils::SetParent(parent, child, false);
    EXPECT_EQ(child->transform().localPosition(), glm::vec3(1, 2, 3));  // the local pose is kept
    Utils::SetParent(parent, child, true);
    EXPECT_EQ(child->transform().localPosition(), glm::vec3(0));
    EXPECT_EQ(child->transform().localScale(), glm::vec3(1));
    EXPECT_EQ(child->layer(), 5);
    // A null parent is ignored: the child stays under its present parent instead of moving to the
    // scene root.
    Utils::SetParent(nullptr, child, true);
    EXPECT_EQ(child->transform().parent(), &parent->transform());
}

TEST_F(UtilsTest, ClearChildDestroysEveryChild) {
    SceneObject* root = SceneObject::Create("root");
    Utils::NewSceneObject(root, "a");
    Utils::NewSceneObject(root, "b");
    Utils::ClearChild(&root->transform());
    Utils::ClearChild(nullptr);
    // The children are counted after a frame has run, so destruction may be deferred until then.
    RunFrames(1);
    EXPECT_EQ(root->transform().childCount(), 0);
}

TEST_F(UtilsTest, ObjectsAreShownAndHiddenByScale) {
    SceneObject* object = SceneObject::Create("window");
    object->SetActive(false);
    // Hiding also activates the object: visibility is carried by the scale and not by the active
    // flag, which was false just before.
    ExtensionMethods::SetVisible(*object, false);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_FALSE(ExtensionMethods::IsVisible(*object));
    ExtensionMethods::SetVisible(*object, true);
    EXPECT_TRUE(ExtensionMethods::IsVisible(*object));

    SceneObject* parent = SceneObject::Create("parent");
    // The parent is away from the origin, so a reset of the local position alone would leave the
    // object at (3, 3, 3); the check below asks for the world origin.
    parent->transform().SetPosition({3, 3, 3});
    object->transform().SetParent(&parent->transform());
    ExtensionMethods::ResetTransformation(object->transform());
    EXPECT_EQ(object->transform().position(), glm::vec3(0));
}

TEST_F(UtilsTest, HelpersAreNamedAfterTheirClass) {
    Marker* marker = framework::Helper::CreateHelper<Marker>();
    EXPECT_EQ(marker->gameObject().name(), "Marker");
}

TEST(UtilsRandomId, DrawsOnlyFreeValuesAndAnswersMinusOneWhenNoneIsLeft) {
    const std::vector<int> oneFree = {1, 2};
    // The upper bound is exclusive, so the candidates are 1, 2 and 3; with 1 and 2 taken, 3 must
    // come out on every draw.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Utils::RandomId(1, 4, &oneFree), 3);
    std::set<int> seen;
    // 200 draws from three values make it practically certain that each of them turns up, while a
    // 3 in the set would reveal an inclusive upper bound.
    for (int i = 0; i < 200; ++i) seen.insert(Utils::RandomId(0, 3, nullptr));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));

    // The 9 lies outside the range and must not upset the count of free values.
    const std::vector<int> all = {1, 2, 3, 9};
    EXPECT_EQ(Utils::RandomId(1, 4, &all), -1);
    // Equal bounds form an empty range, which gives the same -1 as a full one.
    EXPECT_EQ(Utils::RandomId(5, 5, nullptr), -1);
}

TEST(UtilsConversions, IntsLongsAndFloatsOfAnyValue) {
    EXPECT_EQ(Utils::Int(platform::Value(2.5)), 2);  // half to even
    EXPECT_EQ(Utils::Int(platform::Value(3.5f)), 4);
    EXPECT_EQ(Utils::Int(platform::Value(" -42 ")), -42);
    EXPECT_EQ(Utils::Int(platform::Value(true)), 1);
    EXPECT_EQ(Utils::Int(platform::Value()), 0);
    EXPECT_EQ(Utils::Int(std::any(7)), 7);
    // 9000000000 is above the int limit of 2147483647, so it fits the 64-bit result here and
    // overflows Int below.
    EXPECT_EQ(Utils::Long(platform::Value("9000000000")), 9000000000LL);
    EXPECT_THROW(Utils::Int(platform::Value("9000000000")), std::overflow_error);
    EXPECT_THROW(Utils::Int(platform::Value("4.5")), std::invalid_argument);
    // Floats are rounded to two decimals: 2.346 becomes 2.35, and the text "1.004" becomes 1.
    EXPECT_FLOAT_EQ(Utils::Float(platform::Value(2.346)), 2.35f);
    EXPECT_FLOAT_EQ(Utils::Float(std::any(std::string("1.004"))), 1.0f);
}

TEST(UtilsText, UidIsTheTextAfterTheLastUnderscore) {
    EXPECT_EQ(Utils::Uid("a_b_c"), "c");
    EXPECT_EQ(Utils::Uid("abc"), "abc");
    // With the underscore at the end nothing follows it, so the result is empty and not the whole
    // text.
    EXPECT_EQ(Utils::Uid("abc_"), "");
}

TEST(Pools, ReleasedListsAndSetsComeBackEmptyWithTheirStorage) {
    auto list = framework::ListPool<int>::Get();
    list.assign(100, 1);
    // Moving a vector hands over its buffer, so an equal address after the round trip proves that
    // the pool cleared the list without freeing its storage.
    const int* storage = list.data();
    framework::ListPool<int>::Release(std::move(list));
    auto again = framework::ListPool<int>::Get();
    EXPECT_TRUE(again.empty());
    EXPECT_EQ(again.data(), storage);
    // The one released list is out again, so none is idle.
    EXPECT_EQ(framework::ListPool<int>::CountInactive(), 0u);

    auto set = framework::HashSetPool<int>::Get();
    set.insert(1);
    framework::HashSetPool<int>::Release(std::move(set));
    EXPECT_EQ(framework::HashSetPool<int>::CountInactive(), 1u);
    EXPECT_TRUE(framework::HashSetPool<int>::Get().empty());
}

TEST(GameHelper, ConcatListAppendsInOrderEvenOntoItself) {
    std::vector<int> list = {1, 2};
    // The returned reference is the first argument itself, changed in place, not a copy.
    EXPECT_EQ(&framework::GameHelper::ConcatList(list, std::vector<int>{3}), &list);
    // Source and destination are the same vector here, so growing it may move the elements being
    // read; the result must still be the three old values followed by the same three.
    framework::GameHelper::ConcatList(list, list);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 1, 2, 3}));
}

}  // namespace fwtest
