#pragma once

#include <vector>

namespace platform {

class RectMask2D;
class Transform;

// The masks above a graphic, as its stencil depth and clipping see them.
class MaskUtilities {
public:
    // The topmost canvas at or above the object, stopping at the first one that overrides sorting.
    static Transform* FindRootSortOverrideCanvas(const Transform& start);
    // The number of enabled masks (with an active graphic) above the object, up to and including stopAfter.
    static int GetStencilDepth(const Transform& start, const Transform* stopAfter);
    // The enabled rect masks above the object (and on it), nearest first, up to the root override canvas.
    static std::vector<RectMask2D*> GetRectMasksForClip(const Transform& start);
};

}  // namespace platform
