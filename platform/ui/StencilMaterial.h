#pragma once

#include "platform/ui/UIAssets.h"

namespace platform {

enum class StencilOp {
    Keep,
    Zero,
    Replace,
    IncrementSaturate,
    DecrementSaturate,
    Invert,
    IncrementWrap,
    DecrementWrap
};
enum class CompareFunction {
    Disabled,
    Never,
    Less,
    Equal,
    LessEqual,
    Greater,
    NotEqual,
    GreaterEqual,
    Always
};
enum ColorWriteMask {
    kColorWriteNone = 0,
    kColorWriteAlpha = 1,
    kColorWriteBlue = 2,
    kColorWriteGreen = 4,
    kColorWriteRed = 8,
    kColorWriteAll = 15
};

// Shared stencil variants of materials: the same request gives the same variant, kept while someone holds
// it. The stencil settings are the variant's float properties "_Stencil" (the reference), "_StencilOp",
// "_StencilComp", "_StencilReadMask", "_StencilWriteMask" and "_ColorMask".
class StencilMaterial {
public:
    static MaterialRef Add(const MaterialRef& baseMaterial, int stencilId, StencilOp operation,
                           CompareFunction compareFunction, int colorWriteMask, int readMask = 255,
                           int writeMask = 255);
    // Releases one hold on a variant; null does nothing.
    static void Remove(const MaterialRef& variant);
    static int liveVariantCount();

    static CompareFunction CompareOf(const UIMaterial& material);
    static int ReferenceOf(const UIMaterial& material);
};

}  // namespace platform
