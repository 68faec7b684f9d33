#pragma once

#include "platform/Color.h"
#include "platform/Color32.h"
#include "platform/Record.h"
#include "platform/ui/BaseMeshEffect.h"
#include "platform/ui/UIFields.h"

namespace ui {

// A vertical gradient over every character of a text in five bands: the top colour from the top edge down to
// 0.85 of the character's height, then the centre-top colour at 0.5, the centre colour at 0.3, the
// bottom-top colour at 0.1 and the bottom colour at the bottom edge. Each character quad becomes five.
class TextVerticalGradientThreeColor : public platform::BaseMeshEffect {
public:
    platform::Color colorTop = platform::Color::Red();
    platform::Color colorCenterTop = platform::Color::Red();
    platform::Color colorCenter = platform::Color::Blue();
    platform::Color colorBottomTop = platform::Color::Red();
    platform::Color colorBottom = platform::Color::Green();
    // The corner colours are multiplied by the text's own colour; the inner bands never are.
    bool MultiplyTextColor = false;

    QUELLMOOR_FIELDS(TextVerticalGradientThreeColor, colorTop, colorCenterTop, colorCenter, colorBottomTop,
                     colorBottom, MultiplyTextColor)

    // Per channel (a x b) >> 8.
    static platform::Color32 Multiply(platform::Color32 a, platform::Color32 b);

    void ModifyMesh(platform::VertexHelper& vh) override;
};

}  // namespace ui
