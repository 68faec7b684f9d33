/*
 * Turns numbers, vectors, rectangles and screen modes into display text by passing each to the
 * framework's Format with a fixed pattern. It keeps no state, so a page can call it at every draw.
 */
#include "debugger/InformationText.h"

#include "framework/Utility.h"

namespace debugger {

using framework::Utility::Text;

std::string InformationText::Float(float value) {
    return Text::Format("{0}", value);
}

std::string InformationText::Float(double value) {
    return Text::Format("{0}", value);
}

std::string InformationText::Float2(double value) {
    // The cast to float drops digits a float cannot hold: 16777217.0 becomes 16777216 before it is
    // formatted.
    return Text::Format("{0:F2}", static_cast<float>(value));
}

std::string InformationText::Vector(glm::vec3 value) {
    return Text::Format("({0:F1}, {1:F1}, {2:F1})", value.x, value.y, value.z);
}

std::string InformationText::Vector(glm::vec2 value) {
    return Text::Format("({0:F1}, {1:F1})", value.x, value.y);
}

std::string InformationText::Rectangle(const platform::Rect& rect) {
    return Text::Format("(x:{0:F2}, y:{1:F2}, width:{2:F2}, height:{3:F2})", rect.x, rect.y, rect.width,
                        rect.height);
}

std::string InformationText::Resolution(int width, int height, int refreshRate) {
    return Text::Format("{0} x {1} @ {2}Hz", width, height, refreshRate);
}

}  // namespace debugger
