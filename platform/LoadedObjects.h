#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// The kinds of engine object a memory snapshot can ask for; All is every object.
enum class LoadedObjectKind {
    All,
    Texture,
    Mesh,
    Material,
    Shader,
    AnimationClip,
    AudioClip,
    Font,
    TextAsset,
    ScriptableObject
};

// One object in memory: its name, its concrete type's name and the bytes it holds.
struct LoadedObject {
    std::string name;
    std::string type;
    std::int64_t size = 0;
};

// The engine objects in memory now, with their runtime sizes, as the profiler's memory view lists them:
// the loaded assets (with the textures and sprites of atlases), the scene objects of every loaded scene
// with their components, the meshes of mesh filters, the materials of renderers, and the shaders those
// materials name. Sizes count what the platform keeps for an object: a texture its pixels at 4 bytes, a
// sound its float samples, a text, font or template its bytes, a mesh its vertex data and indices, a shader
// its name; objects without contents of their own (scene objects, components, sprites, atlases, materials)
// count their fixed part. This platform has no animation clips and no serialised data assets: those kinds
// are always empty. Main thread only.
class LoadedObjects {
public:
    static std::vector<LoadedObject> Find(LoadedObjectKind kind);
};

}  // namespace platform
