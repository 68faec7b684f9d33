/*
 * Numbers become text in two stages: the stored value is first broken into decimal digits with an
 * exponent and a sign, then a text builder rounds and lays out those digits. Value::ToString picks
 * the builder from the format's first letter, and formats that are not a letter with up to two
 * digits go to the custom pattern code. Integers keep their exact digits, while floats and doubles
 * are first cut to 7 or 15 significant ones. Rounding is done on the digit string, and a minus
 * sign is decided after it so that a result of zero carries none. Value::FromAny works the other
 * way round, picking the stored kind from the exact type held.
 */
#include "platform/Value.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/Format.h"

namespace platform {
namespace {

// A number as significant decimal digits: value = 0.d1d2d3... x 10^(exponent + 1).
struct Digits {
    std::string digits;
    // Power of ten of the first digit: 123.4 is "1234" with exponent 2, and 0.05 is "5" with
    // exponent -2.
    int exponent = 0;
    bool negative = false;
};

// Lets printf round to `precision` significant digits and takes its output apart: 123.4 at 7
// digits prints as 1.234000e+02 and gives "1234000" with exponent 2. The value must be finite,
// since "inf" and "nan" have no exponent to find; ToString returns before this for both.
Digits ToDigits(double value, int precision) {
    Digits d;
    // Negative zero counts as positive, so it prints as "0".
    d.negative = std::signbit(value) && value != 0.0;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, std::fabs(value));
    std::string text(buffer);
    const auto e = text.find('e');
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.') d.digits.push_back(text[i]);
    d.exponent = std::atoi(text.c_str() + e + 1);
    if (value == 0.0) d.exponent = 0;
    return d;
}

// Keeps all the digits, so large 64-bit integers lose nothing by passing through a double. 1200
// gives "1200" with exponent 3.
Digits IntegerDigits(std::uint64_t magnitude, bool negative) {
    Digits d;
    d.negative = negative && magnitude != 0;
    d.digits = std::to_string(magnitude);
    d.exponent = static_cast<int>(d.digits.size()) - 1;
    return d;
}

// Rounds half away from zero so that `decimals` digits stay after the point.
void RoundToDecimals(Digits& d, int decimals) {
    // How many leading digits survive: 123.456 to 2 decimals has exponent 2 and keeps 5. It is 0
    // when the first digit only decides the rounding, as in 0.05 to 1 decimal, which becomes 0.1.
    const int keep = d.exponent + 1 + decimals;
    // Short numbers are not padded here; ToFixed and ScientificText supply the missing zeros.
    if (keep >= static_cast<int>(d.digits.size())) return;
    // The first digit lies below the rounding position, so the value cannot round up: 0.004 to 1
    // decimal is zero.
    if (keep < 0) {
        d.digits = "0";
        d.exponent = 0;
        return;
    }
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        // Carries through nines. 9.99 to 1 decimal keeps "99", turns it into "00", then puts a 1
        // in front and raises the exponent, giving "100" with exponent 1, which is 10.0. The
        // result is then one digit longer than `keep`.
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') d.digits[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0) {
            ++d.digits[static_cast<std::size_t>(i)];
        } else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        }
    }
    // Reached when no digit was kept and the first one rounded down, as in 0.04 to 1 decimal.
    if (d.digits.empty()) {
        d.digits = "0";
        d.exponent = 0;
    }
}

bool IsZero(const Digits& d) { return d.digits.find_first_not_of('0') == std::string::npos; }

// Expects bare digits without a sign. A comma goes in where the count of digits still to come is a
// multiple of three, so 1234567 gets one before the 2 and one before the 5.
std::string GroupThousands(const std::string& integer) {
    std::string result;
    const auto n = integer.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) result.push_back(',');
        result.push_back(integer[i]);
    }
    return result;
}

struct Fixed {
    std::string integer;
    std::string fraction;
};

Fixed ToFixed(Digits d, int decimals) {
    RoundToDecimals(d, decimals);
    Fixed f;
    const int integerDigits = d.exponent + 1;
    // Positions outside the stored digits read as zero. A negative index gives the zeros between
    // the point and the first digit, as in 0.05, and an index past the end gives trailing ones, as
    // in 1E+20 written out.
    auto digitAt = [&](int i) { return i >= 0 && i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(i)] : '0'; };
    if (integerDigits <= 0) f.integer = "0";
    for (int i = 0; i < integerDigits; ++i) f.integer.push_back(digitAt(i));
    for (int i = 0; i < decimals; ++i) f.fraction.push_back(digitAt(integerDigits + i));
    return f;
}

std::string Sign(const Digits& d, const std::string& body, bool zero) { return d.negative && !zero ? "-" + body : body; }

std::string FixedText(const Digits& d, int decimals, bool group) {
    Fixed f = ToFixed(d, decimals);
    // Judged on the rounded text, so -0.001 with two decimals gives "0.00" without a minus.
    const bool zero = f.integer.find_first_not_of('0') == std::string::npos && f.fraction.find_first_not_of('0') == std::string::npos;
    std::string body = group ? GroupThousands(f.integer) : f.integer;
    if (decimals > 0) body += "." + f.fraction;
    return Sign(d, body, zero);
}

std::string ExponentText(int exponent, int minDigits, bool plusSign) {
    std::string digits = std::to_string(std::abs(exponent));
    while (static_cast<int>(digits.size()) < minDigits) digits.insert(digits.begin(), '0');
    return std::string(exponent < 0 ? "-" : (plusSign ? "+" : "")) + digits;
}

std::string ScientificText(Digits d, int decimals, char e) {
    // One digit before the point.
    const int keep = decimals + 1;
    Digits r = d;
    // With the exponent at 0, rounding to `decimals` places keeps one digit more than that, and a
    // carry shows up as exponent 1. 9.996 with 2 decimals becomes "1000" with exponent 1, which is
    // added to the real exponent and gives 1.00E+001.
    r.exponent = 0;
    RoundToDecimals(r, decimals);
    std::string digits = r.digits;
    int exponent = d.exponent + r.exponent;
    // Cuts the extra digit a carry leaves, or pads a short number with zeros.
    digits.resize(static_cast<std::size_t>(keep), '0');
    std::string body(1, digits[0]);
    if (decimals > 0) body += "." + digits.substr(1);
    return Sign(d, body + e + ExponentText(exponent, 3, true), IsZero(d));
}

// The general form: the shortest of fixed and scientific for the given significant digits.
std::string GeneralText(Digits d, int precision, char e) {
    // Rounds to significant digits by asking for a count of decimals that may be negative: 12345
    // at precision 3 asks for -2 and keeps "123", which prints as 1.23E+04.
    if (static_cast<int>(d.digits.size()) > precision) {
        Digits r = d;
        RoundToDecimals(r, precision - d.exponent - 1);
        d = r;
    }
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    // Must come after the rounding and before the digits are laid out, so that no kind of zero
    // gets a sign or an exponent.
    if (IsZero(d)) return "0";
    // 0.0001 has exponent -4 and stays fixed, while 0.00001 becomes 1E-05. At precision 15, 1E+15
    // is the first power of ten written with an exponent.
    if (d.exponent >= precision || d.exponent <= -5) {
        std::string body(1, d.digits[0]);
        if (d.digits.size() > 1) body += "." + d.digits.substr(1);
        return Sign(d, body + e + ExponentText(d.exponent, 2, true), false);
    }
    // Just enough decimals for the digits left, so FixedText rounds nothing more. 1200, stripped
    // to "12" with exponent 3, needs none, and ToFixed puts its zeros back.
    const int decimals = std::max(0, static_cast<int>(d.digits.size()) - d.exponent - 1);
    return FixedText(d, decimals, false);
}

// The shortest of the usual precision and the full one that reads back as the same number.
std::string RoundTripText(double value, bool isFloat) {
    // 0.1 reads back correctly from 15 digits and stays "0.1"; the double sum 0.1 + 0.2 does not
    // and gets 17. 9 and 17 digits are enough to identify any float or double.
    const int usual = isFloat ? 7 : 15;
    std::string text = GeneralText(ToDigits(value, usual), usual, 'E');
    const double back = std::strtod(text.c_str(), nullptr);
    if (isFloat ? static_cast<float>(back) == static_cast<float>(value) : back == value) return text;
    const int full = isFloat ? 9 : 17;
    return GeneralText(ToDigits(value, full), full, 'E');
}

// Reads the digits after the format letter: "F2" gives 2, and a bare "F" gives the fallback. The
// limit is checked after each digit, so the sum cannot overflow.
int ParsePrecision(std::string_view format, int fallback) {
    if (format.size() <= 1) return fallback;
    int value = 0;
    for (char c : format.substr(1)) {
        if (c < '0' || c > '9') throw FormatError("Format specifier was invalid.");
        value = value * 10 + (c - '0');
        if (value > 99) throw FormatError("Format specifier was invalid.");
    }
    return value;
}

std::string HexText(std::uint64_t bits, int minDigits, bool upper) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, upper ? "%llX" : "%llx", static_cast<unsigned long long>(bits));
    std::string text(buffer);
    while (static_cast<int>(text.size()) < minDigits) text.insert(text.begin(), '0');
    return text;
}

// Custom numeric formats made of 0, #, '.', ',' and '%' with literal text around them.
std::string CustomText(Digits d, std::string_view format) {
    const auto first = format.find_first_of("0#");
    // Without a placeholder the number does not appear at all and the format is returned as it
    // stands.
    if (first == std::string_view::npos) return std::string(format);
    const auto last = format.find_last_of("0#");
    std::string_view pattern = format.substr(first, last - first + 1);
    const std::string prefix(format.substr(0, first));
    const std::string suffix(format.substr(last + 1));
    // A percent sign outside the placeholders multiplies by 100 by moving the exponent: 0.256 with
    // "0.0%" gives 25.6%.
    if ((prefix + suffix).find('%') != std::string::npos) d.exponent += 2;
    const auto point = pattern.find('.');
    std::string_view integerPart = pattern.substr(0, point);
    std::string_view fractionPart = point == std::string_view::npos ? std::string_view() : pattern.substr(point + 1);
    // One comma anywhere in the integer part groups the whole number; its position does not
    // matter.
    const bool group = integerPart.find(',') != std::string_view::npos;
    int minInteger = 0;
    for (char c : integerPart) minInteger += c == '0';
    int maxDecimals = 0;
    int minDecimals = 0;
    for (char c : fractionPart) {
        // A '0' also makes the '#' places before it compulsory. "0.0##" shows one to three
        // decimals, so 1.5 stays 1.5 and 1.23456 becomes 1.235.
        if (c == '0') minDecimals = ++maxDecimals;
        else if (c == '#') ++maxDecimals;
    }
    Fixed f = ToFixed(d, maxDecimals);
    while (static_cast<int>(f.fraction.size()) > minDecimals && f.fraction.back() == '0') f.fraction.pop_back();
    std::string integer = f.integer;
    // ToFixed writes at least "0", which must go unless the pattern asks for it: 0.5 with "#.##"
    // gives ".5". The padding to the required width comes before the grouping, so 5 with "0,000"
    // gives "0,005".
    const auto nonZero = integer.find_first_not_of('0');
    integer = nonZero == std::string::npos ? "" : integer.substr(nonZero);
    while (static_cast<int>(integer.size()) < minInteger) integer.insert(integer.begin(), '0');
    const bool zero = integer.find_first_not_of('0') == std::string::npos && f.fraction.find_first_not_of('0') == std::string::npos;
    std::string body = group ? GroupThousands(integer) : integer;
    if (!f.fraction.empty()) body += "." + f.fraction;
    // The minus goes ahead of the literal prefix, not next to the digits.
    return (d.negative && !zero ? "-" : "") + prefix + body + suffix;
}

}  // namespace

// any_cast matches only the exact type held, so a type not tried here, such as short, ends as its
// implementation-defined type name. An empty any becomes null.
Value Value::FromAny(const std::any& a) {
    if (!a.has_value()) return {};
    if (auto* v = std::any_cast<int>(&a)) return *v;
    if (auto* v = std::any_cast<std::int64_t>(&a)) return *v;
    if (auto* v = std::any_cast<unsigned>(&a)) return *v;
    if (auto* v = std::any_cast<std::uint64_t>(&a)) return *v;
    if (auto* v = std::any_cast<float>(&a)) return *v;
    if (auto* v = std::any_cast<double>(&a)) return *v;
    if (auto* v = std::any_cast<bool>(&a)) return *v;
    if (auto* v = std::any_cast<std::string>(&a)) return *v;
    if (auto* v = std::any_cast<const char*>(&a)) return *v;
    if (auto* v = std::any_cast<Value>(&a)) return *v;
    return Value(std::string(a.type().name()));
}

std::string Value::ToString() const { return ToString({}); }

// Null, bool and string values ignore the format. Numbers are reduced to digits before the format
// is looked at, so an invalid format throws FormatError only for finite numbers.
std::string Value::ToString(std::string_view format) const {
    if (isNull()) return "";
    if (auto* b = std::get_if<bool>(&data_)) return *b ? "True" : "False";
    if (auto* s = std::get_if<std::string>(&data_)) return *s;

    const bool isFloat = std::holds_alternative<float>(data_);
    const bool isDouble = std::holds_alternative<double>(data_);
    const int precision = isFloat ? 7 : 15;
    Digits d;
    std::uint64_t bits = 0;
    if (auto* i = std::get_if<std::int64_t>(&data_)) {
        // Negated as unsigned, because the lowest 64-bit integer has no positive counterpart and
        // negating it as signed would overflow.
        const std::uint64_t magnitude = *i < 0 ? 0 - static_cast<std::uint64_t>(*i) : static_cast<std::uint64_t>(*i);
        d = IntegerDigits(magnitude, *i < 0);
        // Kept for the X format, which shows the 64-bit two's complement: -1 gives sixteen F
        // digits.
        bits = static_cast<std::uint64_t>(*i);
    } else if (auto* u = std::get_if<std::uint64_t>(&data_)) {
        d = IntegerDigits(*u, false);
        bits = *u;
    } else {
        const double v = isFloat ? static_cast<double>(std::get<float>(data_)) : std::get<double>(data_);
        if (std::isnan(v)) return "NaN";
        if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
        d = ToDigits(v, precision);
    }
    const bool real = isFloat || isDouble;

    if (format.empty()) return real ? GeneralText(d, precision, 'E') : Sign(d, d.digits, IsZero(d));
    const char kind = format[0];
    // "F2" is a standard format and "0.00" a custom one. A lone letter that the switch doesn't
    // know throws instead of being printed.
    const bool standard = format.size() <= 3 && std::isalpha(static_cast<unsigned char>(kind)) &&
                          format.substr(1).find_first_not_of("0123456789") == std::string_view::npos;
    if (!standard) return CustomText(d, format);
    switch (kind) {
        case 'D':
        case 'd': {
            if (real) throw FormatError("Format specifier was invalid.");
            // The width counts digits only: -42 with "D5" gives -00042.
            std::string digits = d.digits;
            while (static_cast<int>(digits.size()) < ParsePrecision(format, 0)) digits.insert(digits.begin(), '0');
            return Sign(d, digits, IsZero(d));
        }
        case 'F':
        case 'f': return FixedText(d, ParsePrecision(format, 2), false);
        case 'N':
        case 'n': return FixedText(d, ParsePrecision(format, 2), true);
        case 'P':
        case 'p': {
            Digits scaled = d;
            scaled.exponent += 2;
            return FixedText(scaled, ParsePrecision(format, 2), true) + " %";
        }
        case 'C':
        case 'c': {
            // Relies on FixedText putting the minus first, to swap it for brackets: -1234.5 gives
            // ($1,234.50).
            std::string text = FixedText(d, ParsePrecision(format, 2), true);
            return text[0] == '-' ? "($" + text.substr(1) + ")" : "$" + text;
        }
        case 'E':
        case 'e': return ScientificText(d, ParsePrecision(format, 6), kind);
        case 'G':
        case 'g': {
            const int p = ParsePrecision(format, 0);
            // "G" and "G0" on an integer show all its digits; the default precision of 15 would
            // round longer ones.
            if (!real && p == 0) return Sign(d, d.digits, IsZero(d));
            return GeneralText(d, p == 0 ? precision : p, kind == 'G' ? 'E' : 'e');
        }
        // Starts again from the stored number, since `d` has already been rounded to the usual
        // precision.
        case 'R':
        case 'r': return real ? RoundTripText(isFloat ? std::get<float>(data_) : std::get<double>(data_), isFloat) : ToString();
        case 'X':
        case 'x':
            if (real) throw FormatError("Format specifier was invalid.");
            return HexText(bits, ParsePrecision(format, 0), kind == 'X');
        default: throw FormatError("Format specifier was invalid.");
    }
}

}  // namespace platform
