/*
 * Checks which loaded objects a search by kind reports, with their names, types and byte sizes,
 * and how two strings are ordered by letter and case. The fixture's tests first fill shared state,
 * either by registering assets under one owner id or by building scene objects with components,
 * and then search it. Materials, meshes and shaders must also turn up when they are only reached
 * through another object. Teardown destroys the registered assets, so one test's objects are not
 * counted in the next. The string test needs no world and stands apart from the fixture.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/CultureText.h"
#include "platform/LoadedObjects.h"
#include "platform/SceneObject.h"
#include "platform/assets/LoadedAssets.h"
#include "platform/assets/TextAsset.h"
#include "platform/assets/Texture2D.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using platform::LoadedObject;
using platform::LoadedObjectKind;
using platform::LoadedObjects;

// Load registers assets under this id and TearDown destroys by it, so both must use the same value
// or the assets outlive their test.
constexpr std::uint64_t kOwner = 0x6c6f;

class LoadedObjectsTest : public testing_support::HeadlessWorld {
protected:
    // The registry is reached through static calls and would otherwise carry assets into the next
    // test, where exact counts such as one texture would fail. The assets go before the base class
    // takes the world down.
    void TearDown() override {
        platform::LoadedAssets::DestroyOwnedBy(kOwner);
        HeadlessWorld::TearDown();
    }
    static void Load(std::shared_ptr<platform::Asset> asset) {
        platform::LoadedAssets::Add(std::move(asset), kOwner);
    }
    // Compares name and type together and returns the first match, or null. The pointer leads into
    // the given vector, so with a temporary from Find it may only be used within the same
    // expression.
    static const LoadedObject* Named(const std::vector<LoadedObject>& objects, const std::string& name,
                                     const std::string& type) {
        auto it = std::find_if(objects.begin(), objects.end(),
                               [&](const LoadedObject& o) { return o.name == name && o.type == type; });
        return it == objects.end() ? nullptr : &*it;
    }
};

TEST_F(LoadedObjectsTest, AssetsCountWhatTheyHoldAndAreFoundByTheirKind) {
    Load(std::make_shared<platform::Texture2D>("Gold", 10, 20));
    Load(std::make_shared<platform::TextAsset>("Table", "abcdef"));
    Load(platform::AudioClip::Create("Shot", 2, 8000, std::vector<float>(1000, 0.0f)));
    Load(std::make_shared<platform::Material>("Glow", "UI/Light"));
    const auto textures = LoadedObjects::Find(LoadedObjectKind::Texture);
    ASSERT_EQ(textures.size(), 1u);
    EXPECT_EQ(textures[0].name, "Gold");
    EXPECT_EQ(textures[0].type, "Texture2D");
    // 10 by 20 pixels at four bytes each give 800 bytes.
    EXPECT_EQ(textures[0].size, 10 * 20 * 4);
    const auto texts = LoadedObjects::Find(LoadedObjectKind::TextAsset);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].size, 6);
    const auto sounds = LoadedObjects::Find(LoadedObjectKind::AudioClip);
    ASSERT_EQ(sounds.size(), 1u);
    // Only the 1000 samples count, at four bytes each on common platforms; the 2 and the 8000
    // given to Create do not enter the size.
    EXPECT_EQ(sounds[0].size, static_cast<std::int64_t>(1000 * sizeof(float)));
    ASSERT_EQ(LoadedObjects::Find(LoadedObjectKind::Material).size(), 1u);
    const auto shaders = LoadedObjects::Find(LoadedObjectKind::Shader);
    // No shader was loaded by itself: it is listed because the material Glow uses it. The lookup
    // goes by name, so other shaders may be listed too.
    ASSERT_TRUE(Named(shaders, "UI/Light", "Shader"));
    EXPECT_TRUE(LoadedObjects::Find(LoadedObjectKind::AnimationClip).empty());
    EXPECT_TRUE(LoadedObjects::Find(LoadedObjectKind::ScriptableObject).empty());
    const auto all = LoadedObjects::Find(LoadedObjectKind::All);
    EXPECT_TRUE(Named(all, "Gold", "Texture2D"));
    EXPECT_TRUE(Named(all, "Table", "TextAsset"));
}

TEST_F(LoadedObjectsTest, SceneObjectsTheirComponentsMeshesAndRenderersMaterialsAreListedOnce) {
    auto* box = platform::SceneObject::Create("Box");
    // The mesh is never registered through Load, so the search can only reach it through the
    // filters that hold it.
    auto mesh = std::make_shared<platform::Mesh>(platform::Mesh::FromJson(
        {{"name", "Tri"}, {"vertices", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}}, {"triangles", {0, 1, 2}}}));
    box->AddComponent<platform::MeshFilter>()->SetSharedMesh(mesh);
    auto material = std::make_shared<platform::Material>("Paint", "Standard");
    box->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(material);
    auto* twin = platform::SceneObject::Create("Twin");
    twin->AddComponent<platform::MeshFilter>()->SetSharedMesh(mesh);
    const auto meshes = LoadedObjects::Find(LoadedObjectKind::Mesh);
    ASSERT_EQ(meshes.size(), 1u) << "one mesh, however many filters share it";
    EXPECT_EQ(meshes[0].name, "Tri");
    // A lower bound, since a mesh may hold more than its positions and indices: three vectors of
    // 12 bytes and three 4-byte ints make 48.
    EXPECT_GE(meshes[0].size, static_cast<std::int64_t>(3 * sizeof(glm::vec3) + 3 * sizeof(int)));
    EXPECT_TRUE(Named(LoadedObjects::Find(LoadedObjectKind::Material), "Paint", "Material"));
    EXPECT_TRUE(Named(LoadedObjects::Find(LoadedObjectKind::Shader), "Standard", "Shader"));
    const auto all = LoadedObjects::Find(LoadedObjectKind::All);
    EXPECT_TRUE(Named(all, "Box", "GameObject"));
    EXPECT_TRUE(Named(all, "Twin", "GameObject"));
    // The search over all kinds must also merge the two filters' mesh into one entry.
    EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const LoadedObject& o) { return o.name == "Tri"; }),
              1);
}

TEST(CultureTextTest, LettersCompareWithoutCaseFirstAndLowerCaseBreaksTies) {
    // Plain byte order would put every capital first, so "Banana" would precede "a". Here the
    // letters decide first, and case only separates "a" from "A".
    const std::vector<std::string> sorted = {"a", "A", "apple", "Apple", "b", "B", "Banana", "zebra"};
    std::vector<std::string> shuffled = {"Banana", "B", "zebra", "Apple", "a", "b", "apple", "A"};
    // The three-way result becomes the strict less-than that std::sort requires; equal strings
    // must give zero, hence false.
    std::sort(shuffled.begin(), shuffled.end(), [](const std::string& x, const std::string& y) {
        return platform::CompareCultureText(x, y) < 0;
    });
    EXPECT_EQ(shuffled, sorted);
    EXPECT_EQ(platform::CompareCultureText("Icon", "Icon"), 0);
}

}  // namespace
