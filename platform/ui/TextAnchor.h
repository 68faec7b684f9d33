#pragma once

namespace platform {

// Where content sits in its rectangle: three rows from the top, three columns from the left.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// 0, 0.5 or 1: the column (axis 0, from the left) or the row (axis 1, from the top).
inline float AlignmentOnAxis(TextAnchor anchor, int axis) {
    const int value = static_cast<int>(anchor);
    return (axis == 0 ? value % 3 : value / 3) * 0.5f;
}

}  // namespace platform
