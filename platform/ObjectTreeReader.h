#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace platform {

class Scene;
class SceneObject;

// Object trees (templates and the roots of scenes) read from JSON:
//   {"name": "Bow", "tag": "Player", "layer": 8, "active": true,
//    "transform": {"type": "Platform.RectTransform", "fields": {"localPosition": [0, 1, 0]}},
//    "components": [{"type": "Quellmoor.Bow", "fields": {"power": 3}}],
//    "children": [ ...objects... ]}
// Every key is optional but a component's "type". Errors are ObjectTreeError naming the place in the
// document.
class ObjectTreeReader {
public:
    // Parses JSON text; a syntax error names its byte offset.
    static nlohmann::json Parse(const std::string& text);
    // Checks a whole tree (types, field names and the kind of every value) without making anything.
    static void Validate(const nlohmann::json& tree, const std::string& path = "");
    // Builds a validated tree in the scene, at the root and inactive, so that no Awake runs before the whole
    // tree exists. When user code throws on the way, what was built is destroyed again and the error names
    // the place.
    static SceneObject* Build(const nlohmann::json& tree, Scene& scene, const std::string& path = "");
    // Applies the tree's own active flag to a built root: Awake and OnEnable run now for what becomes active.
    static void Activate(SceneObject& root, const nlohmann::json& tree);
};

}  // namespace platform
