#pragma once

namespace platform {

class RectTransform;
class SceneObject;

// The layout sizes of an object from its layout elements (axis 0 horizontal, 1 vertical).
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    // Never less than the minimum size.
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    static float GetMinWidth(const RectTransform& rect) { return GetMinSize(rect, 0); }
    static float GetMinHeight(const RectTransform& rect) { return GetMinSize(rect, 1); }
    static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
    static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleWidth(const RectTransform& rect) { return GetFlexibleSize(rect, 0); }
    static float GetFlexibleHeight(const RectTransform& rect) { return GetFlexibleSize(rect, 1); }
    // True when an enabled layout ignorer on the object asks to be left out.
    static bool IgnoresLayout(const SceneObject& object);
};

}  // namespace platform
