/*
 * Converts between byte and float colours; a byte survives the trip to float and back, while a
 * float is rounded to the nearest of 256 steps.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/Color.h"

namespace platform {

// A colour as four bytes, the form mesh vertices carry.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    friend bool operator==(const Color32&, const Color32&) = default;

    // Clamping first keeps the result within a byte: 1.2 gives 255 and -0.1 gives 0, while 0.5
    // becomes 127.5 and rounds to 128.
    static std::uint8_t ToByte(float channel) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
    }
    static Color32 From(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

}  // namespace platform
