#pragma once

namespace platform {

class Transform;

// Lays out a tree as the engine does before drawing and before pointer events: layout elements compute
// their horizontal sizes (children first), controllers set the horizontal extents (parents first, an
// object's own fitters before its layout groups), then the same vertically. Inactive objects are skipped.
class LayoutPass {
public:
    // A driven root (a root canvas) keeps its own rectangle: fitters on it are not run.
    static void Run(Transform& root, bool rootDriven = false);
};

}  // namespace platform
