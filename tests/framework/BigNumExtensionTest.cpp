/*
 * Tests the big number helpers: short display texts with unit symbols, whole-number arithmetic,
 * scaling by floating-point factors, and gains for time spent offline. Amounts are stored as
 * hundredths, so 150 stands for 1.50, and many expected values make sense only with that in mind.
 * The symbol table is static, so the fixture fills it before each test and resets it afterwards,
 * and the test that needs it empty does without the fixture.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/BigNumExtension.h"
#include "tests/support/CaseName.h"
#include "tests/support/HeadlessWorld.h"

namespace {

using framework::BigInteger;
using framework::BigNumExtension;
using framework::OfflineAdd;

// The parse result is used unchecked, so the text must be a valid whole number.
BigInteger Big(const char* text) {
    return *BigInteger::Parse(text);
}

class BigNumTest : public testing_support::HeadlessWorld {
protected:
    void SetUp() override {
        HeadlessWorld::SetUp();
        // Each key is the power of ten from which its symbol applies: 3 stands for thousands, 6
        // for millions.
        BigNumExtension::SetBigNumSymbol({{3, "K"}, {6, "M"}, {9, "B"}});
    }
    void TearDown() override {
        BigNumExtension::Reset();
        HeadlessWorld::TearDown();
    }
};

struct DisplayCase {
    const char* stored;  // the amount x 100
    const char* text;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter, so it
// must stay in the same namespace as the struct.
void PrintTo(const DisplayCase& c, std::ostream* out) {
    *out << c.stored << " as " << c.text;
}

class BigToStringTable : public BigNumTest, public ::testing::WithParamInterface<DisplayCase> {};

TEST_P(BigToStringTable, ShortTexts) {
    EXPECT_EQ(BigNumExtension::BigToString(Big(GetParam().stored)), GetParam().text) << GetParam().stored;
}

// Three significant digits remain: 12345600 is 123456 and reads 123K, while 1234 is 12.34 and
// reads 12.3. Whole amounts below a thousand lose their decimals, so 200 reads 2, but 150 keeps
// its zero as 1.50 and 100000 reads 1.00K.
INSTANTIATE_TEST_SUITE_P(Amounts, BigToStringTable,
                         ::testing::Values(DisplayCase{"123456700", "1.23M"}, DisplayCase{"12345600", "123K"},
                                           DisplayCase{"99900", "999"}, DisplayCase{"200", "2"},
                                           DisplayCase{"150", "1.50"}, DisplayCase{"5", "0.05"},
                                           DisplayCase{"0", "0"}, DisplayCase{"100000", "1.00K"},
                                           DisplayCase{"123456789000", "1.23B"},
                                           // Beyond the last symbol the last one is used.
                                           DisplayCase{"123456789012300", "1.23B"},
                                           DisplayCase{"1234", "12.3"}),
                         testing_support::PrintedCaseName());

TEST_F(BigNumTest, BigIntegerArithmetic) {
    const BigInteger a = Big("123456789012345678901234567890");
    const BigInteger b = Big("-987654321");
    EXPECT_EQ((a * b).ToString(), "-121932631124828532112482853211126352690");
    EXPECT_EQ((a / b).ToString(), "-124999998873437499901");  // toward zero
    EXPECT_EQ((a + b).ToString(), "123456789012345678900246913569");
    EXPECT_EQ((b - a).ToString(), "-123456789012345678902222222211");
    // The magnitude of this value does not fit a signed 64-bit integer, so simply negating it
    // would overflow.
    EXPECT_EQ(BigInteger(std::numeric_limits<std::int64_t>::min()).ToString(), "-9223372036854775808");
    EXPECT_EQ(BigInteger::Pow10(20).ToString(), "100000000000000000000");
    EXPECT_LT(b, a);
    // Spaces around the digits are accepted, whereas a fraction gives an empty result.
    EXPECT_EQ(BigInteger::Parse(" -12 ")->ToString(), "-12");
    EXPECT_FALSE(BigInteger::Parse("1.5"));
    EXPECT_THROW(a / 0, std::domain_error);
}

TEST_F(BigNumTest, MulityWithFloatKeepsEveryDigit) {
    EXPECT_EQ(BigNumExtension::MulityWithFloat(BigInteger(300), 0.5f), BigInteger(150));
    // The factor counts as its short decimal form: the float nearest 1.1 is about 1.10000002, and
    // using that would leave stray digits in so large a product.
    EXPECT_EQ(BigNumExtension::MulityWithFloat(Big("100000000000000000000"), 1.1f),
              Big("110000000000000000000"));
    // The exact product is 0.001, and the fraction is dropped.
    EXPECT_EQ(BigNumExtension::MulityWithFloat(BigInteger(100), 0.00001), BigInteger(0));
    EXPECT_EQ(BigNumExtension::MulityWithFloat(Big("10000000"), 0.00001f), BigInteger(100));
    EXPECT_EQ(BigNumExtension::MulityWithFloat(BigInteger(300), -2.5), BigInteger(-750));
    // Infinity is replaced by the largest float, written with seven digits as 3.402823 x 10^38,
    // and not a number counts as 0.
    EXPECT_EQ(BigNumExtension::MulityWithFloat(BigInteger(1), std::numeric_limits<float>::infinity()),
              Big("340282300000000000000000000000000000000"));
    EXPECT_EQ(BigNumExtension::MulityWithFloat(BigInteger(5), std::numeric_limits<float>::quiet_NaN()),
              BigInteger(0));
}

TEST_F(BigNumTest, ParsingDigitsAndRatios) {
    // Here the text is turned into hundredths, 123 becoming 12300. With the last argument false it
    // is not scaled, and 12.75 is cut to 12.
    EXPECT_EQ(BigNumExtension::GetPowByString("123", true), BigInteger(12300));
    EXPECT_EQ(BigNumExtension::GetPowByString("x", true), BigInteger(0));
    EXPECT_EQ(BigNumExtension::GetPowByString("12.75", true, false), BigInteger(12));
    EXPECT_EQ(BigNumExtension::GetPowByString("", true, true), BigInteger(0));
    EXPECT_EQ(BigNumExtension::GetDigit(BigInteger(123456)), 3);
    // The type of the divisor picks the overload: two big integers give a float ratio, while a
    // float divisor gives a big integer.
    EXPECT_FLOAT_EQ(BigNumExtension::Division(BigInteger(400), BigInteger(100)), 4.0f);
    EXPECT_EQ(BigNumExtension::Division(BigInteger(0), BigInteger(100)), 0.0f);
    EXPECT_EQ(BigNumExtension::Division(BigInteger(300), 1.5f), BigInteger(200));
    EXPECT_EQ(BigNumExtension::MulityWithTest(BigInteger(1), 0.5f),
              BigInteger(1));  // a product of 0 answers 1
    EXPECT_EQ(BigNumExtension::MulityWithTest(BigInteger(1000), 0.5f), BigInteger(500));
}

TEST_F(BigNumTest, PowApproximates) {
    // Base and result are both in hundredths: 100000 is 1000, its square is 1000000, and that is
    // stored as 100000000.
    EXPECT_EQ(BigNumExtension::Pow(BigInteger(100000), 2.0f), BigInteger(100000000));  // 1000^2
    EXPECT_EQ(BigNumExtension::Pow(BigInteger(200), 3.0f), BigInteger(800));           // 2^3
    // A power this large is refused with an exception instead of being computed.
    EXPECT_THROW(BigNumExtension::Pow(BigInteger(100000), 1e9f), std::domain_error);
}

TEST_F(BigNumTest, OfflineGainWithBonusPeriods) {
    // From 0 to 100 at 100 per second the plain gain is 10000. The bonus period covers the last 50
    // seconds, and its 10000 adds their gain once more, 5000, for 15000 in all.
    const std::vector<OfflineAdd> periods{{50, 200, 10000}};
    EXPECT_EQ(BigNumExtension::OfflineGain(0, 100, BigInteger(100), periods), BigInteger(15000));
    // A period that ends before it starts adds nothing.
    const std::vector<OfflineAdd> reversed{{200, 50, 10000}};
    EXPECT_EQ(BigNumExtension::OfflineGain(0, 100, BigInteger(100), reversed), BigInteger(10000));
    const std::vector<OfflineAdd> none;
    // The span between the two limits is 2^32 - 1, more than a 32-bit integer holds, so the
    // difference has to be taken in a wider type.
    EXPECT_EQ(BigNumExtension::OfflineGain(std::numeric_limits<std::int32_t>::min(),
                                           std::numeric_limits<std::int32_t>::max(), BigInteger(1), none),
              Big("4294967295"));
}

TEST_F(BigNumTest, ExactDecimalArithmetic) {
    // The comparisons are exact on purpose: plain double arithmetic gives 0.30000000000000004 here
    // and 0.19999999999999998 for the subtraction below.
    EXPECT_EQ(BigNumExtension::MultiplyFloat(0.1, 3.0), 0.3);
    EXPECT_EQ(BigNumExtension::ReductDouble(0.3, 0.1), 0.2);
    EXPECT_EQ(BigNumExtension::ReductDouble(1e-5, 1.0), -0.99999);
}

TEST(BigNumUnset, LargeAmountNeedsSymbols) {
    // An earlier test may have left symbols in the static table, so it is emptied first. Then 150
    // cannot be shown, while 5, less than one whole, needs no symbol.
    BigNumExtension::Reset();
    EXPECT_THROW(BigNumExtension::BigToString(BigInteger(150)), std::logic_error);
    EXPECT_EQ(BigNumExtension::BigToString(BigInteger(5)), "0.05");
}

}  // namespace
