/*
 * Lists what is loaded at the moment of the call, with an estimated size for each entry. Find
 * fills one Snapshot from the loaded assets, then the scene objects with their components and
 * meshes, and last the materials of enabled renderers. The Snapshot remembers the assets, meshes
 * and shaders it has met, so one that is shared is listed once. The filter by kind comes at the
 * end, over the complete list.
 */
#include "platform/LoadedObjects.h"

#include <memory>
#include <set>

#include "platform/Component.h"
#include "platform/SceneObject.h"
#include "platform/TypeInfo.h"
#include "platform/assets/Font.h"
#include "platform/assets/LoadedAssets.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/SpriteAtlas.h"
#include "platform/assets/TemplateAsset.h"
#include "platform/assets/TextAsset.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"

namespace platform {
namespace {

// Counts the elements in use, not the capacity the vector has reserved.
template <class T>
std::int64_t Bytes(const std::vector<T>& values) {
    return static_cast<std::int64_t>(values.size() * sizeof(T));
}

// An estimate: assets with bulk data count that data alone, the others just the size of their C++
// object. A sprite therefore does not include the pixels it shows.
std::int64_t SizeOf(const Asset& asset) {
    switch (asset.type()) {
        case AssetType::Texture2D: {
            const auto& texture = static_cast<const Texture2D&>(asset);
            // Four bytes for each pixel. The cast comes first so that the whole product is
            // computed in 64 bits: 32768 x 32768 x 4 is 4294967296, too large for a 32-bit int.
            return static_cast<std::int64_t>(texture.width()) * texture.height() * 4;
        }
        case AssetType::AudioClip:
            return Bytes(static_cast<const AudioClip&>(asset).data());
        case AssetType::TextAsset:
            return static_cast<std::int64_t>(static_cast<const TextAsset&>(asset).text().size());
        case AssetType::Template:
            return static_cast<std::int64_t>(static_cast<const TemplateAsset&>(asset).text().size());
        case AssetType::Font:
            return Bytes(static_cast<const Font&>(asset).bytes());
        case AssetType::Sprite:
            return sizeof(Sprite);
        case AssetType::SpriteAtlas:
            return sizeof(SpriteAtlas);
        case AssetType::Material:
            return sizeof(Material);
        default:
            return sizeof(Asset);
    }
}

std::int64_t SizeOf(const Mesh& mesh) {
    return static_cast<std::int64_t>(sizeof(Mesh)) + Bytes(mesh.vertices()) + Bytes(mesh.triangles()) +
           Bytes(mesh.uv()) + Bytes(mesh.colors());
}

std::string TypeName(const Component& component) {
    const TypeInfo* info = TypeRegistry::Of(component);
    // A component whose type is not registered is still listed, under the general name.
    return info ? info->shortName : "Component";
}

// Gathers each object once, whichever way it is reached.
class Snapshot {
public:
    void AddAsset(const std::shared_ptr<Asset>& asset) {
        // The asset is marked as seen before its sub-assets are visited, so assets that refer to
        // each other cannot recurse without end.
        if (!asset || asset->destroyed() || !seen_.insert(asset.get()).second) return;
        objects.push_back({asset->name(), AssetTypeName(asset->type()), SizeOf(*asset)});
        kinds.push_back(KindOf(asset->type()));
        // Shaders are known here only by the name a material gives, so they are listed by way of
        // their materials.
        if (asset->type() == AssetType::Material) AddShader(static_cast<const Material&>(*asset).shader());
        for (const auto& sub : asset->SubAssets()) AddAsset(sub);
    }

    void AddMaterial(const std::shared_ptr<Material>& material) { AddAsset(material); }

    void AddMesh(const Mesh* mesh) {
        if (!mesh || !seen_.insert(mesh).second) return;
        Add({mesh->name(), "Mesh", SizeOf(*mesh)}, LoadedObjectKind::Mesh);
    }

    // Not checked against seen_, so each object has to be passed in once. These entries have the
    // kind All, which means a search for a specific kind finds none of them, though it can find
    // the meshes reached from here.
    void AddSceneObject(const SceneObject& object) {
        Add({object.name(), "GameObject",
             static_cast<std::int64_t>(sizeof(SceneObject) + object.name().size())},
            LoadedObjectKind::All);
        Add({object.name(), TypeName(object.transform()), sizeof(Transform)}, LoadedObjectKind::All);
        for (const auto& component : object.components()) {
            // Also skips the mesh of a filter that is being destroyed, unless another filter
            // shares it.
            if (component->IsDestroying()) continue;
            Add({object.name(), TypeName(*component), sizeof(Component)}, LoadedObjectKind::All);
            if (const auto* filter = dynamic_cast<const MeshFilter*>(component.get()))
                AddMesh(filter->sharedMesh().get());
        }
    }

    std::vector<LoadedObject> objects;
    // Runs parallel to objects: entry i is the kind of objects[i], so whatever adds to one has to
    // add to the other.
    std::vector<LoadedObjectKind> kinds;

private:
    // Asset types without a kind of their own, such as sprites and templates, become All and show
    // up only in an unfiltered search.
    static LoadedObjectKind KindOf(AssetType type) {
        switch (type) {
            case AssetType::Texture2D:
                return LoadedObjectKind::Texture;
            case AssetType::Material:
                return LoadedObjectKind::Material;
            case AssetType::AudioClip:
                return LoadedObjectKind::AudioClip;
            case AssetType::Font:
                return LoadedObjectKind::Font;
            case AssetType::TextAsset:
                return LoadedObjectKind::TextAsset;
            default:
                return LoadedObjectKind::All;
        }
    }

    void AddShader(const std::string& shader) {
        // Shaders are told apart by name: ten materials with the same shader give one entry.
        if (!shaders_.insert(shader).second) return;
        Add({shader, "Shader", static_cast<std::int64_t>(shader.size())}, LoadedObjectKind::Shader);
    }

    void Add(LoadedObject object, LoadedObjectKind kind) {
        objects.push_back(std::move(object));
        kinds.push_back(kind);
    }

    // Holds bare addresses and keeps nothing alive, which is enough for a Snapshot that lasts for
    // one Find.
    std::set<const void*> seen_;
    std::set<std::string> shaders_;
};

}  // namespace

std::vector<LoadedObject> LoadedObjects::Find(LoadedObjectKind kind) {
    Snapshot snapshot;
    for (const auto& asset : LoadedAssets::All()) snapshot.AddAsset(asset);
    for (const SceneObject* object : SceneObject::AllObjects()) snapshot.AddSceneObject(*object);
    // Picks up materials in use that are not among the loaded assets; those already listed are
    // skipped.
    for (Renderer* renderer : Renderer::enabledRenderers()) snapshot.AddMaterial(renderer->sharedMaterial());
    // A member of a local is not moved on return by itself; without std::move the whole list would
    // be copied.
    if (kind == LoadedObjectKind::All) return std::move(snapshot.objects);
    std::vector<LoadedObject> found;
    for (std::size_t i = 0; i < snapshot.objects.size(); ++i)
        if (snapshot.kinds[i] == kind) found.push_back(std::move(snapshot.objects[i]));
    return found;
}

}  // namespace platform
