/*
 * Checks mesh geometry from its source to its use by renderers. The built-in shapes are measured
 * and each of their triangles is tested for the side it faces; hand-made meshes are tested for the
 * rule that indices must name existing vertices. Templates then supply meshes by name or as
 * written-out data, and bad data must make the parse fail. The last test moves objects and edits a
 * mesh while watching a renderer's world bounds follow.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/Instantiate.h"
#include "platform/SceneObject.h"
#include "platform/Template.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using platform::Mesh;
using platform::PrimitiveType;

struct PrimitiveCase {
    const char* name;
    PrimitiveType type;
    glm::vec3 size;
    // Closed shapes face out all round; flat ones face one way.
    bool closed;
    // Read only for flat shapes; closed ones work out the outward direction for each triangle.
    glm::vec3 facing;
};

class PrimitiveTest : public testing::TestWithParam<PrimitiveCase> {};

// A point inside the shape that a front at p faces away from: the centre, or for the long shapes the nearest
// point of the middle stretch of their axis (inside the capsule's half spheres and the cylinder's caps).
glm::vec3 AxisPoint(PrimitiveType type, const glm::vec3& p) {
    if (type == PrimitiveType::Cube || type == PrimitiveType::Sphere) return glm::vec3(0.0f);
    // For example, a point at height 0.9 is measured from 0.5 and one at 0.2 from its own height.
    // Side faces are thus compared with a level direction and end faces with one that points away
    // from the middle.
    return {0.0f, std::clamp(p.y, -0.5f, 0.5f), 0.0f};
}

TEST_P(PrimitiveTest, HasTheEnginesSizeAndEveryTriangleFacesOutwards) {
    const PrimitiveCase& c = GetParam();
    const auto mesh = Mesh::Primitive(c.type);
    ASSERT_NE(mesh, nullptr);
    // Looking the shape up by name must give the same shared mesh, not an equal copy.
    EXPECT_EQ(Mesh::Primitive(c.name), mesh);
    EXPECT_NEAR(mesh->bounds().size().x, c.size.x, 1e-4f);
    EXPECT_NEAR(mesh->bounds().size().y, c.size.y, 1e-4f);
    EXPECT_NEAR(mesh->bounds().size().z, c.size.z, 1e-4f);
    EXPECT_EQ(mesh->uv().size(), mesh->vertices().size());
    const auto& v = mesh->vertices();
    const auto& t = mesh->triangles();
    int faces = 0;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        const glm::vec3 a = v[t[i]], b = v[t[i + 1]], d = v[t[i + 2]];
        // The order of the corners decides the sign of this normal, so a triangle wound the wrong
        // way points inwards and fails the dot product below.
        const glm::vec3 normal = glm::cross(b - a, d - a);
        // Corners that coincide span no area and give no direction to test.
        if (glm::length(normal) < 1e-7f) continue;  // the points at a pole
        const glm::vec3 centre = (a + b + d) / 3.0f;
        const glm::vec3 out = c.closed ? centre - AxisPoint(c.type, centre) : c.facing;
        EXPECT_GT(glm::dot(normal, out), 0.0f) << c.name << " triangle " << i / 3;
        ++faces;
    }
    // Without this, a mesh with no usable triangles would pass, since the loop would have checked
    // nothing.
    EXPECT_GT(faces, 0);
}

// The expected sizes are whole extents, not half ones. The quad and the plane have no thickness,
// on z and on y, and so need a stated facing.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PrimitiveTest,
    testing::Values(PrimitiveCase{"Cube", PrimitiveType::Cube, {1, 1, 1}, true, {}},
                    PrimitiveCase{"Sphere", PrimitiveType::Sphere, {1, 1, 1}, true, {}},
                    PrimitiveCase{"Capsule", PrimitiveType::Capsule, {1, 2, 1}, true, {}},
                    PrimitiveCase{"Cylinder", PrimitiveType::Cylinder, {1, 2, 1}, true, {}},
                    PrimitiveCase{"Quad", PrimitiveType::Quad, {1, 1, 0}, false, {0, 0, -1}},
                    PrimitiveCase{"Plane", PrimitiveType::Plane, {10, 0, 10}, false, {0, 1, 0}}),
    [](const testing::TestParamInfo<PrimitiveCase>& info) { return std::string(info.param.name); });

class MeshTest : public testing_support::HeadlessWorld {};

TEST_F(MeshTest, TrianglesMustNameTheVertices) {
    Mesh mesh("Wedge");
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    EXPECT_TRUE(mesh.SetTriangles({0, 2, 1}));
    // With three vertices the highest valid index is 2. The next call fails because two indices do
    // not make a triangle.
    EXPECT_FALSE(mesh.SetTriangles({0, 2, 3}));
    EXPECT_FALSE(mesh.SetTriangles({0, 2}));
    // A refused list leaves the earlier triangles in place.
    EXPECT_EQ(mesh.triangles(), (std::vector<int>{0, 2, 1}));
    EXPECT_TRUE(Logged("Mesh 'Wedge': the triangles need three indices each"));
    // Index 2 no longer exists, so the whole list is dropped. The bounds are also worked out anew
    // from the two remaining points.
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}});
    EXPECT_TRUE(mesh.triangles().empty()) << "triangles naming vertices that are gone are dropped";
    EXPECT_EQ(mesh.bounds().size(), glm::vec3(1, 0, 0));
}

TEST_F(MeshTest, TemplatesNameAPrimitiveOrAuthorAMesh) {
    auto t = platform::Template::Parse("test/meshes.json", R"({"name": "Props", "children": [
        {"name": "Box", "components": [{"type": "Platform.MeshFilter", "fields": {"mesh": "Cube"}},
            {"type": "Platform.MeshRenderer", "fields": {"material": {"shader": "Unlit/Color", "color": [1, 0, 0]},
                                                         "sortingOrder": 3}}]},
        {"name": "Wedge", "components": [{"type": "Platform.MeshFilter", "fields": {"mesh": {
            "vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "triangles": [0, 2, 1], "uv": [[0, 0], [1, 0], [0, 1]],
            "colors": [[1, 0, 0, 1], [0, 1, 0, 1], [0, 0, 1, 1]]}}}]}]})");
    ASSERT_TRUE(t);
    auto* props = platform::Instantiate(*t);
    auto* box = props->transform().Find("Box");
    ASSERT_NE(box, nullptr);
    // A mesh given by name resolves to the shared built-in one, so the pointers are equal.
    EXPECT_EQ(box->gameObject().GetComponent<platform::MeshFilter>()->sharedMesh(),
              Mesh::Primitive(PrimitiveType::Cube));
    auto* renderer = box->gameObject().GetComponent<platform::MeshRenderer>();
    EXPECT_EQ(renderer->sharedMaterial()->color(), platform::Color::Red());
    EXPECT_EQ(renderer->sortingOrder(), 3);
    const auto wedge =
        props->transform().Find("Wedge")->gameObject().GetComponent<platform::MeshFilter>()->sharedMesh();
    EXPECT_EQ(wedge->triangles(), (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(wedge->colors()[1], platform::Color::Green());

    // In turn: a name that is no primitive, an index of 1 where only vertex 0 exists, and an empty
    // uv list for one vertex.
    for (const char* bad :
         {R"({"mesh": "Teapot"})", R"({"mesh": {"vertices": [[0, 0, 0]], "triangles": [0, 0, 1]}})",
          R"({"mesh": {"vertices": [[0, 0, 0]], "triangles": [], "uv": []}})"}) {
        const std::string text =
            std::string(R"({"name": "Bad", "components": [{"type": "Platform.MeshFilter", "fields": )") +
            bad + "}]}";
        // Bad mesh data is found while parsing, before anything is instantiated, and shows as an
        // empty result rather than an exception.
        EXPECT_FALSE(platform::Template::Parse("test/bad.json", text)) << bad;
    }
}

// The renderer's world bounds are kept between frames: whatever moves the object or changes what its mesh
// spans must show in them.
TEST_F(MeshTest, ARenderersWorldBoundsFollowItsTransformItsParentsAndItsMesh) {
    auto* parent = platform::SceneObject::Create("Parent");
    auto* object = platform::SceneObject::Create("Box");
    object->transform().SetParent(&parent->transform());
    auto* filter = object->AddComponent<platform::MeshFilter>();
    filter->SetSharedMesh(Mesh::Primitive(PrimitiveType::Cube));
    const auto* renderer = object->AddComponent<platform::MeshRenderer>();
    // Asks the renderer for its bounds on each call, so a value kept from the step before would
    // fail. The label tells which change was missed.
    auto expectBounds = [&](glm::vec3 center, glm::vec3 size, const char* after) {
        const platform::Bounds bounds = renderer->bounds();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(bounds.center[axis], center[axis], 1e-4f) << after << ", axis " << axis;
            EXPECT_NEAR(bounds.size()[axis], size[axis], 1e-4f) << after << ", axis " << axis;
        }
    };
    expectBounds({0, 0, 0}, {1, 1, 1}, "at the start");
    object->transform().SetLocalPosition({1, 0, 0});
    expectBounds({1, 0, 0}, {1, 1, 1}, "its own move");
    parent->transform().SetPosition({0, 2, 0});
    expectBounds({1, 2, 0}, {1, 1, 1}, "the parent's move");
    parent->transform().SetLocalScale({2, 1, 1});
    // The parent's scale also stretches the child's offset: local x 1 becomes 2, and the cube
    // becomes two wide.
    expectBounds({2, 2, 0}, {2, 1, 1}, "the parent's scale");
    auto wedge = std::make_shared<Mesh>("Wedge");
    wedge->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 3, 0}});
    filter->SetSharedMesh(wedge);
    // The wedge spans x 0 to 1 and y 0 to 3. Moved by 1 and doubled, x runs from 2 to 4, with its
    // centre at 3; raised by 2, y runs from 2 to 5, with its centre at 3.5.
    expectBounds({3, 3.5f, 0}, {2, 3, 0}, "another mesh");
    // The filter is not told of this edit, so the renderer has to notice the change in the mesh
    // itself. Now x runs from 2 to 6, which puts the centre at 4.
    wedge->SetVertices({{0, 0, 0}, {2, 0, 0}, {0, 3, 0}});
    expectBounds({4, 3.5f, 0}, {4, 3, 0}, "the mesh's vertices changed");
}

}  // namespace
