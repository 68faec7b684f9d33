#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/Format.h"
#include "tests/support/CaseName.h"

namespace {

using platform::Format;
using platform::FormatError;
using platform::Value;

struct FormatCase {
    const char* format;
    Value value;
    const char* expected;
};

void PrintTo(const FormatCase& c, std::ostream* out) {
    *out << (*c.format ? c.format : "default") << " gives " << c.expected;
}

class ValueFormatting : public ::testing::TestWithParam<FormatCase> {};

TEST_P(ValueFormatting, MatchesTheInvariantCulture) {
    const auto& c = GetParam();
    EXPECT_EQ(c.value.ToString(c.format), c.expected) << "format '" << c.format << "'";
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, ValueFormatting,
    ::testing::Values(
        FormatCase{"", 3, "3"}, FormatCase{"", -42, "-42"}, FormatCase{"", 0.1 + 0.2, "0.3"},
        FormatCase{"", 1.5f, "1.5"}, FormatCase{"", 1e15, "1E+15"},
        FormatCase{"", 123456789012345.0, "123456789012345"}, FormatCase{"", 0.0001, "0.0001"},
        FormatCase{"", 0.00001, "1E-05"}, FormatCase{"", 1e7f, "1E+07"},
        FormatCase{"", 1234567.0f, "1234567"}, FormatCase{"", true, "True"}, FormatCase{"", false, "False"},
        FormatCase{"", -0.0, "0"}, FormatCase{"F1", 2.25, "2.3"}, FormatCase{"F2", 2.345, "2.35"},
        FormatCase{"F0", 0.5, "1"}, FormatCase{"F2", -0.001, "0.00"}, FormatCase{"F3", 7, "7.000"},
        FormatCase{"F", 1.0, "1.00"}, FormatCase{"N0", 1234567, "1,234,567"},
        FormatCase{"N2", -1234.5, "-1,234.50"}, FormatCase{"D5", 42, "00042"}, FormatCase{"D2", -7, "-07"},
        FormatCase{"X", 255, "FF"}, FormatCase{"x4", 255, "00ff"}, FormatCase{"P1", 0.125, "12.5 %"},
        FormatCase{"E2", 1234.5, "1.23E+003"}, FormatCase{"G3", 1234.5, "1.23E+03"},
        FormatCase{"R", 0.1, "0.1"}, FormatCase{"0.00", 3.14159, "3.14"}, FormatCase{"#.##", 2.5, "2.5"},
        FormatCase{"00", 5, "05"}, FormatCase{"#,##0", 1234567.8, "1,234,568"}, FormatCase{"0%", 0.25, "25%"},
        FormatCase{"", std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"}),
    testing_support::PrintedCaseName());

TEST(CompositeFormat, ReplacesItemsWithAlignmentAndSpecifiers) {
    EXPECT_EQ(Format("{0}-{1}", "a", 2), "a-2");
    EXPECT_EQ(Format("[{0,5}]", 42), "[   42]");
    EXPECT_EQ(Format("[{0,-5}]", 42), "[42   ]");
    EXPECT_EQ(Format("{0:F1}s", 1.25), "1.3s");
    EXPECT_EQ(Format("{{{0}}}", 1), "{1}");
    EXPECT_EQ(Format("{1}{0}{1}", "x", "y"), "yxy");
    EXPECT_EQ(Format("表[{0}]中有相同键({1})", "Audio", 7), "表[Audio]中有相同键(7)");
}

TEST(CompositeFormat, RejectsMalformedItemsAndMissingArguments) {
    for (const char* bad : {"{", "}", "{a}", "{0", "{0,}", "x}y", "{0:F{1}}"}) {
        EXPECT_THROW(Format(bad, 1), FormatError) << bad;
    }
    EXPECT_THROW(Format("{1}", 1), FormatError);
    EXPECT_THROW(Value(1.5).ToString("D2"), FormatError);
}

}  // namespace
