#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/CLog.h"
#include "framework/Utility.h"
#include "platform/SceneObject.h"
#include "platform/Value.h"

namespace framework {

// Scene-object and value operations shared by the framework and the game.
class Utils {
public:
    // The descendant at the path under the parent, or null.
    static platform::SceneObject* Child(const platform::SceneObject* parent, const std::string& name);
    // The sibling of that name, or null.
    static platform::SceneObject* Peer(const platform::SceneObject* object, const std::string& name);
    static platform::SceneObject* Peer(const platform::Transform* transform, const std::string& name);

    // The component on the object or on its nearest ancestor that has one.
    template <class T>
    static T* FindInParents(const platform::SceneObject* object) {
        for (const platform::Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
            if (T* found = t->gameObject().GetComponent<T>()) return found;
        return nullptr;
    }

    // Re-parents the child without keeping its world placement; with reset also zero position, no rotation,
    // scale 1 and the parent's layer.
    static void SetParent(platform::SceneObject* parent, platform::SceneObject* child, bool reset);
    // A new empty object under the parent (at the root when there is none), named unless the name is empty.
    static platform::SceneObject* NewSceneObject(platform::SceneObject* parent, const std::string& name);
    // Destroys every child, last child first.
    static void ClearChild(platform::Transform* transform);
    // True when a touch is down and the first one lies over the UI.
    static bool IsClickOnUI();
    // A hook that loaders call after instantiating assets.
    static void ResetShader(platform::SceneObject* /*object*/) {}

    // An int from [min, max) that is not excluded. When every value is excluded (or the range is empty) it
    // logs an error and answers -1.
    static int RandomId(int min, int max, const std::vector<int>* exclude);
    // [min, max) for ints; [min, max] for floats.
    static int Random(int min, int max);
    static float Random(float min, float max);

    // The general conversions: numbers rounded half to even, texts parsed, absent as 0; out of range raises
    // std::overflow_error, a text that is no integer std::invalid_argument.
    static int Int(const platform::Value& value);
    static int Int(const std::any& value) { return Int(platform::Value::FromAny(value)); }
    static std::int64_t Long(const platform::Value& value);
    static std::int64_t Long(const std::any& value) { return Long(platform::Value::FromAny(value)); }
    // Converted to float and rounded to 2 decimals.
    static float Float(const platform::Value& value);
    static float Float(const std::any& value) { return Float(platform::Value::FromAny(value)); }

    // The text after its last "_" (the whole text when there is none).
    static std::string Uid(const std::string& text);

    template <class... A>
    static void LogForMat(const char* format, const A&... values) {
        CLog::LogCode(Utility::Text::Format(format, values...));
    }
};

}  // namespace framework
