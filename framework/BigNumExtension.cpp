/*
 * Computes and formats game amounts stored as big integers in hundredths, so 12345 means 123.45.
 * Float factors are turned into decimal text and then into integer digits with a scale, which lets
 * the arithmetic stay in integers until the end. Powers, ratios and offline gains build on the
 * same integers. Display texts depend on shared static state: SetBigNumSymbol must supply the unit
 * symbols before BigToString meets an amount too long to print plainly.
 */
#include "framework/BigNumExtension.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "platform/Log.h"
#include "platform/Value.h"

namespace framework {
namespace {

// A decimal text (the general format, possibly with an exponent) as digits x 10^-scale with scale >= 0.
struct Decimal {
    BigInteger digits;
    int scale = 0;
};

// The exponent is folded into the scale: "1.5E-3" gives digits 15 and scale 1 + 3 = 4. For "2E+3"
// the scale would be -3, so the digits become 2000 and the scale 0.
Decimal ParseDecimal(const std::string& text) {
    std::string mantissa = text;
    int exponent = 0;
    if (const auto e = text.find_first_of("eE"); e != std::string::npos) {
        mantissa = text.substr(0, e);
        exponent = std::atoi(text.c_str() + e + 1);
    }
    std::string digits;
    int scale = 0;
    bool afterPoint = false;
    for (const char c : mantissa) {
        if (c == '.')
            afterPoint = true;
        else if (c >= '0' && c <= '9') {
            digits.push_back(c);
            if (afterPoint) ++scale;
        }
    }
    // Text without digits, such as an infinity, fails to parse here and raises the error below.
    const auto value = BigInteger::Parse(digits.empty() ? "x" : digits);
    if (!value) throw std::domain_error("not a finite number: " + text);
    Decimal d{*value, scale - exponent};
    if (d.scale < 0) {
        d.digits = d.digits * BigInteger::Pow10(-d.scale);
        d.scale = 0;
    }
    if (mantissa.starts_with('-')) d.digits = -d.digits;
    return d;
}

std::string DecimalText(const Decimal& d) {
    std::string digits = d.digits.Abs().ToString();
    if (d.scale > 0) {
        // Pads so that a digit stands before the point: 15 with scale 4 becomes "00015", then
        // "0.0015".
        if (static_cast<int>(digits.size()) <= d.scale)
            digits.insert(0, static_cast<std::size_t>(d.scale) - digits.size() + 1, '0');
        digits.insert(digits.size() - static_cast<std::size_t>(d.scale), ".");
    }
    return (d.digits.Sign() < 0 ? "-" : "") + digits;
}

double ToDouble(const Decimal& d) {
    return std::strtod(DecimalText(d).c_str(), nullptr);
}

template <class F>
F Finite(F f) {
    // Infinity has no decimal digits, so the largest finite value replaces it; NaN passes through
    // and is handled by MultiplyByDecimalText.
    if (std::isinf(f)) return f > 0 ? std::numeric_limits<F>::max() : -std::numeric_limits<F>::max();
    return f;
}

// A float times 10^k truncated to a 64-bit integer, saturating instead of wrapping.
std::int64_t Truncated(double value) {
    if (std::isnan(value)) return 0;
    // The limit lies just below 2^63, about 9.223e18, so the cast further down stays in range.
    if (value >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
    if (value <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

}  // namespace

void BigNumExtension::SetBigNumSymbol(const Symbols& symbols) {
    std::vector<std::string> names;
    for (const auto& [exponent, symbol] : symbols) names.push_back(symbol);
    unitSymbols_ = std::move(names);
    // Only the first exponent is used, as the digit step between all units; later symbols are
    // taken by position alone.
    digitsPerUnit_ = symbols.empty() ? 0 : symbols.front().first;
}

void BigNumExtension::Reset() {
    unitSymbols_.reset();
    digitsPerUnit_ = 0;
}

BigInteger BigNumExtension::GetPowByString(std::string_view text, bool times100) {
    // Text that is not a whole number counts as zero.
    const BigInteger n = BigInteger::Parse(text).value_or(0);
    return times100 ? n * 100 : n;
}

BigInteger BigNumExtension::GetPowByString(std::string_view text, bool cutDecimal, bool times100) {
    if (!cutDecimal) return GetPowByString(text, times100);
    if (text.empty()) return 0;
    // Cuts at the point without rounding: "12.75" becomes 12, or 1200 with times100.
    return GetPowByString(text.substr(0, text.find('.')), times100);
}

int BigNumExtension::GetDigit(const BigInteger& n) {
    // Dividing by 100 drops the hundredths; 123456 leaves 1234 and yields 3, its power of ten.
    return static_cast<int>((n / 100).ToString().size()) - 1;
}

BigInteger BigNumExtension::MultiplyByDecimalText(const BigInteger& n, const std::string& text) {
    // NaN has no digits to multiply by.
    if (text == "NaN") return 0;
    const Decimal d = ParseDecimal(text);
    // Multiplying first leaves a single truncation at the end: 1000 by "1.15" is 1000 * 115 / 100
    // = 1150.
    return n * d.digits / BigInteger::Pow10(d.scale);
}

BigInteger BigNumExtension::MulityWithFloat(const BigInteger& n, float f) {
    return MultiplyByDecimalText(n, platform::Value(Finite(f)).ToString());
}

BigInteger BigNumExtension::MulityWithFloat(const BigInteger& n, double f) {
    return MultiplyByDecimalText(n, platform::Value(Finite(f)).ToString());
}

BigInteger BigNumExtension::MulityWithTest(const BigInteger& n, float f) {
    const BigInteger product = n * Truncated(static_cast<double>(f * 10000000.0f)) / 10000000;
    // A zero product, even from a zero n, is raised to 1, the smallest stored step.
    return product.IsZero() ? BigInteger(1) : product;
}

float BigNumExtension::Division(const BigInteger& a, const BigInteger& b) {
    if (a.IsZero() || b.IsZero()) return 0.0f;
    const std::string q = (b * 100 / a).ToString();
    const float x = std::strtof(q.substr(0, 7).c_str(), nullptr);
    return 100.0f / x;
}

BigInteger BigNumExtension::Division(const BigInteger& n, float f) {
    // The divisor is used in hundredths: 2.5 becomes 250. One that truncates to zero there raises
    // the division error.
    return n * 100 / Truncated(static_cast<double>(f * 100.0f));
}

// Works on a three-digit mantissa and a power of ten. For n = 40000 (amount 400) and e = 0.5, the
// mantissa 4.00 becomes 2, b is 2 * 0.5 = 1, and 10^1 * 2 * 100 gives 2000, amount 20.
BigInteger BigNumExtension::Pow(const BigInteger& n, float e) {
    const std::string s = (n / 100).ToString();
    auto at = [&](std::size_t i) { return i < s.size() ? s[i] : '0'; };
    const std::string head = std::string(1, at(0)) + "." + at(1) + at(2);
    char* end = nullptr;
    float x = std::strtof(head.c_str(), &end);
    x = end == head.c_str() + head.size() ? std::pow(x, e) : 1.0f;
    // Should b be NaN, the negated comparison below rejects it too.
    const float b = static_cast<float>(s.size() - 1) * e;
    // A power of ten with more digits than this is no amount any more (and would not fit an int).
    if (!(std::fabs(b) < 1e6f)) throw std::domain_error("BigNumExtension.Pow: exponent out of range");
    const int k = static_cast<int>(b);
    return MulityWithFloat(BigInteger::Pow10(k), x * std::pow(10.0f, b - static_cast<float>(k))) * 100;
}

std::string BigNumExtension::BigToString(const BigInteger& n) {
    if (n.IsZero()) return "0";
    const std::string s = n.ToString();
    const int u = digitsPerUnit_;
    std::string number;
    std::string symbol;
    if (static_cast<int>(s.size()) > u + 2) {
        if (!unitSymbols_ || unitSymbols_->empty() || u <= 0)
            throw std::logic_error("BigNumExtension: SetBigNumSymbol has not been called");
        const std::string t = (n / 100).ToString();
        const int length = static_cast<int>(t.size());
        int d = length / u;
        // An exact multiple of u steps back one unit so that digits remain before the point: with
        // u = 3, "123456" becomes "123.456", not ".123456".
        if (length % u == 0) --d;
        symbol =
            (*unitSymbols_)[std::min<std::size_t>(static_cast<std::size_t>(d - 1), unitSymbols_->size() - 1)];
        number = t;
        number.insert(static_cast<std::size_t>(length - d * u), ".");
        // Four characters are kept, point included: 123456 with u = 3 goes from "1.234" to "1.23"
        // plus the first symbol. Amounts beyond the table reuse its last symbol.
        number = number.substr(0, 4);
    } else {
        number = s;
        // Short amounts are padded on both sides of the point: 5 becomes "05", ".05" and finally
        // "0.05".
        if (number.size() < 2) number.insert(0, 2 - number.size(), '0');
        number.insert(number.size() - 2, ".");
        if (s.size() > 3)
            number = number.substr(0, 4);
        else if (number.size() < 4)
            number.insert(0, 4 - number.size(), '0');
    }
    // Removes a fraction of zeros from short amounts: 1200 is cut to "12.0" and shown as "12".
    if (const auto point = number.find('.'); s.size() <= 5 && point != std::string::npos &&
                                             number.find_first_not_of('0', point + 1) == std::string::npos)
        number.erase(point);
    // The four-character cut can end on the point, as in "123.".
    if (!number.empty() && number.back() == '.') number.pop_back();
    return number + symbol;
}

BigInteger BigNumExtension::OfflineGain(std::int32_t start, std::int32_t end, const BigInteger& perSecond,
                                        std::span<const OfflineAdd> periods) {
    // Times in 64 bits: differences of 32-bit times do not fit 32 bits.
    const BigInteger base = BigInteger(static_cast<std::int64_t>(end) - start) * perSecond;
    BigInteger bonus;
    for (const auto& period : periods) {
        if (!(period.endTime > start && period.starTime < end)) continue;
        if (period.starTime >= period.endTime) {
            platform::Log::Warning("离线增量收益结束时间不能小于开始时间");
            continue;
        }
        const std::int64_t overlap =
            static_cast<std::int64_t>(std::min(end, period.endTime)) - std::max(start, period.starTime);
        bonus = bonus + BigInteger(overlap) * perSecond * period.multiple;
    }
    // Multiples count in ten-thousandths, divided once after summing. From 0 to 100 at 10 per
    // second, a period from 50 to 200 with multiple 5000 adds 50 * 10 * 5000 / 10000 = 250 to the
    // base 1000.
    return base + bonus / 10000;
}

double BigNumExtension::MultiplyFloat(double a, double b) {
    const Decimal x = ParseDecimal(platform::Value(a).ToString());
    const Decimal y = ParseDecimal(platform::Value(b).ToString());
    // Digits multiply and scales add: 0.1 * 0.2 is 2 with scale 2, so 0.02 without binary rounding
    // noise.
    return ToDouble({x.digits * y.digits, x.scale + y.scale});
}

double BigNumExtension::ReductDouble(double a, double b) {
    Decimal x = ParseDecimal(platform::Value(a).ToString());
    Decimal y = ParseDecimal(platform::Value(b).ToString());
    // Both operands need one scale before subtracting: 1.25 - 0.5 becomes 125 - 50 with scale 2,
    // so 0.75.
    const int scale = std::max(x.scale, y.scale);
    x.digits = x.digits * BigInteger::Pow10(scale - x.scale);
    y.digits = y.digits * BigInteger::Pow10(scale - y.scale);
    return ToDouble({x.digits - y.digits, scale});
}

}  // namespace framework
