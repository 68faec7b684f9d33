#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/BigInteger.h"
#include "framework/OfflineAdd.h"

namespace framework {

// Idle-game amounts: big integers that hold the amount x 100, short display texts with unit symbols,
// multiplication by float factors without losing digits, powers, ratios and offline gains.
class BigNumExtension {
public:
    using Symbols = std::vector<std::pair<int, std::string>>;  // exponent to symbol, in order

    static void SetBigNumSymbol(const Symbols& symbols);
    static BigInteger GetPowByString(std::string_view text, bool times100);
    static BigInteger GetPowByString(std::string_view text, bool cutDecimal, bool times100);
    static int GetDigit(const BigInteger& n);
    static BigInteger MulityWithFloat(const BigInteger& n, float f);
    static BigInteger MulityWithFloat(const BigInteger& n, double f);
    static BigInteger MulityWithTest(const BigInteger& n, float f);
    static float Division(const BigInteger& a, const BigInteger& b);
    static BigInteger Division(const BigInteger& n, float f);
    static BigInteger Pow(const BigInteger& n, float e);
    // Raises std::logic_error for a large amount before SetBigNumSymbol.
    static std::string BigToString(const BigInteger& n);
    static BigInteger OfflineGain(std::int32_t start, std::int32_t end, const BigInteger& perSecond,
                                  std::span<const OfflineAdd> periods);
    static double MultiplyFloat(double a, double b);
    static double ReductDouble(double a, double b);

    // Back to the state before SetBigNumSymbol (tests).
    static void Reset();

private:
    static BigInteger MultiplyByDecimalText(const BigInteger& n, const std::string& text);

    static inline std::optional<std::vector<std::string>> unitSymbols_;
    static inline int digitsPerUnit_ = 0;
};

}  // namespace framework
