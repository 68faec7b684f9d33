/*
 * Checks text formatting, type names, pixel conversion and byte decoding by comparing results with
 * exact strings or near values. Failing calls go through Raised, whose result is compared with the
 * expected error message. The screen DPI is shared static state, so the conversion test sets it
 * before use and clears it at the end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/Utility.h"
#include "tests/framework/Raised.h"

namespace fwtest {

class Machine {};

using framework::Utility::Converter;
using framework::Utility::Text;

TEST(UtilityText, FormatsAndRefusesAbsentFormatsAndArrays) {
    // 2.25 with one decimal gives 2.3, so a half rounds away from zero; rounding to even would
    // give 2.2.
    EXPECT_EQ(Text::Format("{0}-{1:F1}-{2}", 3, 2.25, true), "3-2.3-True");
    const std::vector<platform::Value> args = {"a", 1};
    EXPECT_EQ(Text::Format("{1}{0}", &args), "1a");
    // The cast gives the null a type, so that overload resolution picks the format parameter.
    EXPECT_EQ(Raised([] { Text::Format(static_cast<const char*>(nullptr), 1); }), "Format is invalid.");
    EXPECT_EQ(Raised([] { Text::Format("{0}", static_cast<const std::vector<platform::Value>*>(nullptr)); }),
              "Args is invalid.");
}

TEST(UtilityText, FullNamesOfNamedAndUnnamedMachines) {
    EXPECT_EQ(Text::GetFullName<Machine>(""), "fwtest.Machine");
    EXPECT_EQ(Text::GetFullName<Machine>("x"), "fwtest.Machine.x");
}

TEST(UtilityConverter, PixelsToUnitsNeedTheScreenDpi) {
    // Zero counts as "not set", which makes both conversions refuse.
    Converter::SetScreenDpi(0.0f);
    EXPECT_EQ(Raised([] { Converter::GetCentimetersFromPixels(254); }), "You must set screen DPI first.");
    EXPECT_EQ(Raised([] { Converter::GetInchesFromPixels(254); }), "You must set screen DPI first.");
    Converter::SetScreenDpi(100.0f);
    // 254 pixels at 100 DPI are 2.54 inches, and 2.54 * 2.54 = 6.4516 cm.
    EXPECT_NEAR(Converter::GetCentimetersFromPixels(254), 6.4516f, 1e-5f);
    EXPECT_NEAR(Converter::GetInchesFromPixels(254), 2.54f, 1e-6f);
    Converter::SetScreenDpi(0.0f);
}

TEST(UtilityConverter, BytesAreReadAsUtf8WithMalformedSequencesReplaced) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        std::string expected;
    };
    // UTF-8 form of U+FFFD, the replacement character.
    const std::string replacement = "\xEF\xBF\xBD";
    const std::vector<Case> cases = {
        {{'o', 'k'}, "ok"},
        {{0xE4, 0xB8, 0xAD}, "\xE4\xB8\xAD"},                          // a whole three-byte character
        {{0xEF, 0xBB, 0xBF, 'a'}, "\xEF\xBB\xBF" + std::string("a")},  // a byte-order mark is kept
        {{0xE4, 0xB8, 'a'}, replacement + "a"},                        // a cut sequence: one replacement
        {{0xFF, 'a', 0xC0, 0x80}, replacement + "a" + replacement + replacement},  // bytes that start none
        {{}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Converter::GetStringFromBytes(c.bytes), c.expected);
    // The length of 3 claims bytes that a null pointer cannot supply, so the call must raise
    // instead of reading.
    EXPECT_EQ(Raised([] { Converter::GetStringFromBytes(nullptr, 3); }), "Bytes is invalid.");
}

}  // namespace fwtest
