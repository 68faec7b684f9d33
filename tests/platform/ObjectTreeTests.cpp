/*
 * Turns JSON text into object trees and checks what is built, in what order it wakes, and what is
 * left after a failure. The work has two stages: Template::Parse checks the text and refuses it
 * with one logged error, and Instantiate builds objects from an accepted template. The good cases
 * go through Build, which does both, while the failure tests call the stages themselves to show
 * which one stops. Journal() and Counted::constructed are shared by all tests and record wake-ups
 * and constructor calls, so SetUp resets them.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "platform/Instantiate.h"
#include "platform/Scene.h"
#include "platform/Template.h"
#include "tests/platform/SceneTestComponents.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using platform::SceneObject;
using platform::Template;
using namespace scenetest;

// A headless world with the log captured in logLines and logTypes, which the tests read to count
// errors and to look at their text.
class ObjectTreeTest : public testing_support::HeadlessWorld {
protected:
    void SetUp() override {
        HeadlessWorld::SetUp();
        Journal().clear();
        Counted::constructed = 0;
    }

    // Returns null when the text is refused, after recording a test failure with the last logged
    // line. That failure does not end the test, so callers must still assert on the pointer before
    // using it.
    SceneObject* Build(const std::string& text) {
        auto t = Template::Parse("test/tree.json", text);
        if (!t) ADD_FAILURE() << "the template was refused: " << (logLines.empty() ? "" : logLines.back());
        return t ? platform::Instantiate(*t) : nullptr;
    }

    // Counts errors since logTypes was last cleared; tests that loop over cases clear it for each
    // one.
    int ErrorCount() const {
        return static_cast<int>(std::count(logTypes.begin(), logTypes.end(), platform::LogType::Error));
    }
};

// The tolerance absorbs float rounding, for instance from turning degrees into a rotation, where a
// component meant to be 0 comes out as a tiny number.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(ObjectTreeTest, ReadsObjectsTheirTransformsFieldsAndChildrenInOrder) {
    // One component is named by its short name, "Marker", and another by its full name,
    // "Tests.Marker"; both must lead to the same type.
    SceneObject* fort = Build(R"({
        "name": "Fort", "tag": "Enemy", "layer": 8,
        "transform": {"fields": {"localPosition": [1, 2, 3], "localScale": [2, 2, 2]}},
        "components": [{"type": "Tests.Mover", "fields": {"speed": 2.5, "lives": 7, "title": "Gate",
                                                         "direction": [0, 0, 1], "flying": true}},
                       {"type": "Marker"}],
        "children": [{"name": "Tower", "active": false, "components": [{"type": "Tests.Marker"}]},
                     {"name": "Wall", "children": [{"name": "Brick", "layer": 3}]}]
    })");
    ASSERT_NE(fort, nullptr);
    // Only the root's name gets the suffix; the children below are found under the names in the
    // text.
    EXPECT_EQ(fort->name(), "Fort(Clone)");
    EXPECT_EQ(fort->tag(), "Enemy");
    EXPECT_EQ(fort->layer(), 8);
    ExpectNear(fort->transform().localPosition(), {1, 2, 3});
    ExpectNear(fort->transform().localScale(), {2, 2, 2});
    auto* mover = fort->GetComponent<Mover>();
    ASSERT_NE(mover, nullptr);
    EXPECT_FLOAT_EQ(mover->speed, 2.5f);
    EXPECT_EQ(mover->lives, 7);
    EXPECT_EQ(mover->title, "Gate");
    ExpectNear(mover->direction, {0, 0, 1});
    EXPECT_TRUE(mover->flying);
    EXPECT_NE(fort->GetComponent<Marker>(), nullptr);

    ASSERT_EQ(fort->transform().childCount(), 2);
    SceneObject& tower = fort->transform().GetChild(0)->gameObject();
    EXPECT_EQ(tower.name(), "Tower");
    EXPECT_FALSE(tower.activeSelf());
    EXPECT_NE(tower.GetComponent<Marker>(), nullptr);
    // The path starts below the fort, so the fort's own name is not part of it.
    platform::Transform* brick = fort->transform().Find("Wall/Brick");
    ASSERT_NE(brick, nullptr);
    EXPECT_EQ(brick->gameObject().layer(), 3);
    EXPECT_TRUE(brick->gameObject().activeInHierarchy());
    EXPECT_EQ(brick->gameObject().scene(), &platform::World::Get().activeScene());
}

TEST_F(ObjectTreeTest, MissingKeysTakeTheDefaults) {
    SceneObject* o = Build("{}");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->name(), "GameObject(Clone)");
    EXPECT_EQ(o->tag(), "Untagged");
    EXPECT_EQ(o->layer(), 0);
    EXPECT_TRUE(o->activeInHierarchy());
    ExpectNear(o->transform().localPosition(), {0, 0, 0});
    ExpectNear(o->transform().localScale(), {1, 1, 1});
    const auto& transform = o->transform();
    // typeid on a reference gives the type of the actual object, so this also rules out a derived
    // transform, which a dynamic_cast would let pass.
    EXPECT_EQ(typeid(transform), typeid(platform::Transform));
}

TEST_F(ObjectTreeTest, RotationIsEulerDegreesOrAQuaternion) {
    struct Case {
        const char* rotation;
        glm::vec3 forward;
    };
    // Three numbers are degrees about x, y and z; four are a quaternion in the order x, y, z, w.
    // The second case is the first written as a quaternion: half of 90 degrees is 45, whose sine
    // and cosine are both 0.7071. The last has length 2 and must be scaled to the identity,
    // leaving forward at +z.
    const Case cases[] = {
        {"[0, 90, 0]", {1, 0, 0}},
        {"[0, 0.70710678, 0, 0.70710678]", {1, 0, 0}},
        {"[-90, 0, 0]", {0, 1, 0}},
        {"[0, 0, 0, 2]", {0, 0, 1}},  // normalised
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        SceneObject* o =
            Build(std::string(R"({"transform": {"fields": {"localRotation": )") + c.rotation + "}}}");
        ASSERT_NE(o, nullptr);
        ExpectNear(o->transform().forward(), c.forward);
    }
}

TEST_F(ObjectTreeTest, ADerivedComponentReadsItsBasesFields) {
    // "boost", "speed", "title" and "enabled" sit in one flat list, whichever class of the chain
    // declares them.
    SceneObject* o = Build(R"({"components": [
        {"type": "Tests.FastMover", "fields": {"boost": 4, "speed": 3, "title": "Swift", "enabled": false}},
        {"type": "Tests.PlainMover", "fields": {"lives": 9}}]})");
    ASSERT_NE(o, nullptr);
    auto* fast = o->GetComponent<FastMover>();
    ASSERT_NE(fast, nullptr);
    EXPECT_FLOAT_EQ(fast->boost, 4.0f);
    EXPECT_FLOAT_EQ(fast->speed, 3.0f);
    EXPECT_EQ(fast->title, "Swift");
    EXPECT_FALSE(fast->enabled());
    // The object itself is active, so only the component's own switch can make this false.
    EXPECT_FALSE(fast->isActiveAndEnabled());
    auto* plain = o->GetComponent<PlainMover>();
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->lives, 9);
    EXPECT_TRUE(plain->isActiveAndEnabled());
}

TEST_F(ObjectTreeTest, ACustomTransformReplacesThePlainOneAndKeepsItsFields) {
    SceneObject* o = Build(R"({"transform": {"type": "Tests.Panel",
        "fields": {"anchorMin": [0.5, 0.25], "localPosition": [4, 5, 6]}}})");
    ASSERT_NE(o, nullptr);
    auto* panel = dynamic_cast<Panel*>(&o->transform());
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->anchorMin.x, 0.5f);
    EXPECT_FLOAT_EQ(panel->anchorMin.y, 0.25f);
    // The text does not mention anchorMax, so this is the panel's own default, untouched by
    // reading its neighbour.
    EXPECT_FLOAT_EQ(panel->anchorMax.x, 1.0f);
    ExpectNear(panel->localPosition(), {4, 5, 6});
    // The panel must take the place of the plain transform, not sit beside it.
    EXPECT_EQ(o->GetComponents<platform::Transform>().size(), 1u);
}

TEST_F(ObjectTreeTest, EveryAwakeSeesTheWholeTreeAndRunsBeforeAnyStart) {
    // Five objects: the root, a, a1, the inactive one and b. Waking goes depth first, a parent
    // before its children and a whole branch before the next sibling, which puts a1 ahead of b.
    SceneObject* root = Build(R"({"components": [{"type": "Tests.Recorder", "fields": {"label": "root"}}],
        "children": [
            {"components": [{"type": "Tests.Recorder", "fields": {"label": "a"}}],
             "children": [{"components": [{"type": "Tests.Recorder", "fields": {"label": "a1"}}]}]},
            {"active": false, "components": [{"type": "Tests.Recorder", "fields": {"label": "asleep"}}]},
            {"components": [{"type": "Tests.Recorder", "fields": {"label": "b"}}]}]})");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Awake root", "Awake a", "Awake a1", "Awake b"}));
    // Had waking been mixed with building, the root would have counted fewer than five objects.
    for (auto* r : root->GetComponentsInChildren<Recorder>()) EXPECT_EQ(r->treeSizeAtAwake, 5) << r->label;

    RunFrames(1);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Awake root", "Awake a", "Awake a1", "Awake b",
                                                   "Start root", "Start a", "Start a1", "Start b"}));
    // Waking happens inside SetActive, without waiting for a frame; that is why the journal is
    // read straight afterwards.
    root->transform().GetChild(1)->gameObject().SetActive(true);
    EXPECT_EQ(Journal().back(), "Awake asleep");
}

// Every case is caught by Parse, before an object exists. The message must hold the source's name,
// the path of the faulty value within the tree and the reason.
TEST_F(ObjectTreeTest, ABadTemplateLogsOneErrorNamingThePlaceAndMakesNothing) {
    struct Case {
        const char* what;
        const char* badChild;  // the second child of a root that is fine otherwise
        const char* where;
        const char* problem;
    };
    // The cases give only the second child, so every path begins with /children/1. Limits are
    // tried just past the edge: layers end at 31, so 32 is refused, and 2147483648 is one more
    // than the largest 32-bit signed integer.
    const Case cases[] = {
        {"unknown type", R"({"components": [{"type": "Tests.Nope"}]})", "/children/1/components/0/type",
         "unknown component type 'Tests.Nope'"},
        {"unknown field", R"({"components": [{"type": "Tests.Mover", "fields": {"sped": 1}}]})",
         "/children/1/components/0/fields/sped", "Tests.Mover: unknown field 'sped'"},
        {"unknown inherited field",
         R"({"components": [{"type": "Tests.FastMover", "fields": {"speed": 1, "x": 2}}]})",
         "/children/1/components/0/fields/x", "Tests.FastMover: unknown field 'x'"},
        {"wrong field type", R"({"components": [{"type": "Tests.Mover", "fields": {"speed": "fast"}}]})",
         "/children/1/components/0/fields/speed", "field 'speed': type must be number, but is string"},
        {"short vector", R"({"components": [{"type": "Tests.Mover", "fields": {"direction": [1, 2]}}]})",
         "/children/1/components/0/fields/direction", "expected a vector, an array of 3 numbers"},
        {"bad rotation", R"({"transform": {"fields": {"localRotation": [1, 2]}}})",
         "/children/1/transform/fields/localRotation",
         "expected euler angles in degrees [x, y, z] or a quaternion"},
        {"zero quaternion", R"({"transform": {"fields": {"localRotation": [0, 0, 0, 0]}}})",
         "/children/1/transform/fields/localRotation", "must not be zero"},
        {"fields not an object", R"({"components": [{"type": "Tests.Mover", "fields": [1]}]})",
         "/children/1/components/0/fields", "expected an object of fields"},
        {"unknown key", R"({"nmae": "x"})", "/children/1/nmae", "unknown key 'nmae'"},
        {"name not a string", R"({"name": 3})", "/children/1/name", "expected a string"},
        {"layer out of range", R"({"layer": 32})", "/children/1/layer",
         "expected a layer number from 0 to 31"},
        {"component without type", R"({"components": [{"fields": {}}]})", "/children/1/components/0",
         "a component needs a \"type\""},
        {"transform as component", R"({"components": [{"type": "Transform"}]})",
         "/children/1/components/0/type", "'Platform.Transform' is a transform"},
        {"abstract component", R"({"components": [{"type": "Tests.AbstractPart"}]})",
         "/children/1/components/0/type", "'Tests.AbstractPart' cannot be made by name"},
        {"bare behaviour", R"({"components": [{"type": "Behaviour"}]})", "/children/1/components/0/type",
         "'Behaviour' cannot be made by name"},
        {"component as transform", R"({"transform": {"type": "Tests.Mover"}})", "/children/1/transform/type",
         "'Tests.Mover' is not a transform"},
        {"children not an array", R"({"children": {}})", "/children/1/children",
         "expected an array of objects"},
        {"child not an object", R"(7)", "/children/1", "expected an object"},
        // Numbers that do not fit their field are errors of the tree, never a wrapped value.
        {"int field out of range", R"({"components": [{"type": "Tests.Mover", "fields": {"lives": 1e20}}]})",
         "/children/1/components/0/fields/lives", "does not fit a 32-bit integer"},
        {"int field above 32 bits",
         R"({"components": [{"type": "Tests.Mover", "fields": {"lives": 2147483648}}]})",
         "/children/1/components/0/fields/lives", "does not fit a 32-bit integer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Lines from the previous case would otherwise be counted again by ErrorCount below.
        logLines.clear();
        logTypes.clear();
        const std::size_t before = SceneObject::AllObjects().size();
        // The valid components come first in the tree, so a reader that built objects while
        // reading would already have constructed a Counted by the time it met the bad child.
        const std::string text = std::string(R"({"components": [{"type": "Tests.Counted"}], "children": [
            {"components": [{"type": "Tests.Counted"}, {"type": "Tests.Recorder"}]}, )") +
                                 c.badChild + "]}";
        EXPECT_FALSE(Template::Parse("test/bad.json", text).has_value());
        ASSERT_EQ(ErrorCount(), 1);
        const std::string& line = logLines.back();
        EXPECT_NE(line.find("'test/bad.json'"), std::string::npos) << line;
        // The colon after the path makes the match exact at its end: "/children/1" alone would
        // also be found in the path of something deeper.
        EXPECT_NE(line.find(std::string("at ") + c.where + ":"), std::string::npos) << line;
        EXPECT_NE(line.find(c.problem), std::string::npos) << line;
        EXPECT_EQ(SceneObject::AllObjects().size(), before);
        EXPECT_EQ(Counted::constructed, 0);
    }
}

TEST_F(ObjectTreeTest, ASyntaxErrorNamesTheByteOffset) {
    struct Case {
        const char* text;
        const char* where;
    };
    // Offsets count from zero. In the first text the comma is byte 12 and the brace that should
    // not follow it is byte 13; the third text is 12 bytes long, so its missing bracket is
    // reported just past the last byte.
    const Case cases[] = {
        {R"({"name": "A",})", "at byte 13:"},
        {"", "at byte 0:"},
        {R"([{"name": 1})", "at byte 12:"},  // the end of the text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        logLines.clear();
        logTypes.clear();
        EXPECT_FALSE(Template::Parse("ui/panel.json", c.text).has_value());
        ASSERT_EQ(ErrorCount(), 1);
        EXPECT_NE(logLines.back().find(std::string("'ui/panel.json' ") + c.where + " JSON syntax error"),
                  std::string::npos)
            << logLines.back();
    }
}

// A number beyond a double (a damaged package) is nlohmann's out_of_range, not its parse_error: it is one
// logged error of the source all the same.
TEST_F(ObjectTreeTest, ANumberBeyondADoubleIsAnErrorOfTheSource) {
    // A double ends near 1.8e308, so both numbers overflow, one upwards in an object's key and one
    // downwards in a component's field.
    for (const char* text : {R"({"name": "A", "layer": 1e400})",
                             R"({"components": [{"type": "Tests.Mover", "fields": {"speed": -1e400}}]})"}) {
        SCOPED_TRACE(text);
        logLines.clear();
        logTypes.clear();
        EXPECT_FALSE(Template::Parse("ui/panel.json", text).has_value());
        ASSERT_EQ(ErrorCount(), 1);
        EXPECT_NE(logLines.back().find("'ui/panel.json'"), std::string::npos) << logLines.back();
        EXPECT_NE(logLines.back().find("number overflow"), std::string::npos) << logLines.back();
    }
}

// Here the template is valid and the failure comes only while building. Instantiate must catch the
// exception, log it once with its place in the tree, and remove what it had made so far.
TEST_F(ObjectTreeTest, AConstructorThatThrowsWhileBuildingLeavesNothingBehind) {
    auto t = Template::Parse("test/fuse.json", R"({"name": "Keg", "children": [
        {"components": [{"type": "Tests.Recorder", "fields": {"label": "early"}}]},
        {"children": [{"components": [{"type": "Tests.Marker"}, {"type": "Tests.Exploding"}]}]}]})");
    ASSERT_TRUE(t.has_value());
    const std::size_t before = SceneObject::AllObjects().size();
    EXPECT_EQ(platform::Instantiate(*t), nullptr);
    EXPECT_EQ(ErrorCount(), 1);
    EXPECT_TRUE(
        Logged("'test/fuse.json' at /children/1/children/0/components/1: Tests.Exploding: the fuse was lit"));
    EXPECT_EQ(SceneObject::AllObjects().size(), before);
    // The recorder labelled "early" belongs to the first child, ahead of the exploding component,
    // so this looks for the half-built part of the tree.
    EXPECT_EQ(SceneObject::FindObjectOfType<Recorder>(true), nullptr);
    // No Awake may have run, because waking waits until the whole tree stands.
    EXPECT_TRUE(Journal().empty());
}

}  // namespace
