#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/Rect.h"

namespace debugger {

// The texts of the values the information pages show.
class InformationText {
public:
    static std::string Bool(bool value) { return value ? "True" : "False"; }
    static std::string Int(long long value) { return std::to_string(value); }
    // The default decimal text ("0.5", "60").
    static std::string Float(float value);
    static std::string Float(double value);
    static std::string Float2(double value);
    static std::string Vector(glm::vec3 value);
    static std::string Vector(glm::vec2 value);
    static std::string Rectangle(const platform::Rect& rect);
    static std::string Resolution(int width, int height, int refreshRate);
};

}  // namespace debugger
