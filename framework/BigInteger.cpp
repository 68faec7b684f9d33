/*
 * Implements signed integers of any size as a sign flag and a vector of base 10^9 limbs. The
 * operators settle the sign and pass the limbs to magnitude helpers that ignore signs. Their
 * results return through Make, which restores the one canonical form: no leading zero limbs and no
 * negative zero. Comparison and the defaulted equality depend on that form, so new code must build
 * its values through Make as well.
 */
#include "framework/BigInteger.h"

#include <algorithm>
#include <stdexcept>

namespace framework {

BigInteger::BigInteger(std::int64_t value) {
    negative_ = value < 0;
    // The magnitude of the smallest 64-bit value does not fit its own type.
    std::uint64_t magnitude =
        negative_ ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    // Zero runs no pass and leaves the limbs empty, which is the only form IsZero recognises.
    while (magnitude > 0) {
        limbs_.push_back(static_cast<std::uint32_t>(magnitude % kBase));
        magnitude /= kBase;
    }
}

BigInteger BigInteger::Make(Limbs limbs, bool negative) {
    BigInteger result;
    Trim(limbs);
    result.limbs_ = std::move(limbs);
    // The sign is tested after trimming, so a zero result drops it; otherwise -0 and 0 would
    // compare unequal member by member.
    result.negative_ = negative && !result.limbs_.empty();
    return result;
}

void BigInteger::Trim(Limbs& limbs) {
    while (!limbs.empty() && limbs.back() == 0) limbs.pop_back();
}

std::optional<BigInteger> BigInteger::Parse(std::string_view text) {
    constexpr std::string_view kWhite = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(kWhite);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kWhite) - first + 1);
    bool negative = false;
    // Only one sign is removed, so "--5" fails the digit check below, as does a lone "-" that
    // leaves no digits.
    if (text.front() == '-' || text.front() == '+') {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    Limbs limbs;
    // Nine digits at a time are cut from the right, one limb each: "1234567890123" gives
    // 567890123, then 1234. Leading zeros may form zero limbs, which Make trims.
    for (std::size_t end = text.size(); end > 0;) {
        const std::size_t begin = end >= 9 ? end - 9 : 0;
        std::uint32_t limb = 0;
        for (std::size_t i = begin; i < end; ++i)
            limb = limb * 10 + static_cast<std::uint32_t>(text[i] - '0');
        limbs.push_back(limb);
        end = begin;
    }
    return Make(std::move(limbs), negative);
}

BigInteger BigInteger::Pow10(int exponent) {
    if (exponent < 0) throw std::domain_error("BigInteger.Pow10: negative exponent");
    // Each zero limb stands for nine powers of ten: exponent 11 gives one zero limb and a top limb
    // of 100.
    Limbs limbs(static_cast<std::size_t>(exponent / 9), 0);
    std::uint32_t top = 1;
    for (int i = 0; i < exponent % 9; ++i) top *= 10;
    limbs.push_back(top);
    return Make(std::move(limbs), false);
}

std::string BigInteger::ToString() const {
    if (IsZero()) return "0";
    std::string text = negative_ ? "-" : "";
    text += std::to_string(limbs_.back());
    for (std::size_t i = limbs_.size() - 1; i-- > 0;) {
        const std::string limb = std::to_string(limbs_[i]);
        // Limbs below the top one need their leading zeros: limbs 5 and 1 print as "1000000005",
        // not "15".
        text.append(9 - limb.size(), '0');
        text += limb;
    }
    return text;
}

BigInteger BigInteger::Abs() const {
    return Make(limbs_, false);
}

int BigInteger::CompareMagnitude(const Limbs& a, const Limbs& b) {
    // A longer vector means a larger number only because both are trimmed.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = a.size(); i-- > 0;)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    return 0;
}

BigInteger::Limbs BigInteger::AddMagnitude(const Limbs& a, const Limbs& b) {
    // The extra limb takes the last carry: 999999999 + 1 gives limbs 0 and 1.
    Limbs sum(std::max(a.size(), b.size()) + 1, 0);
    std::uint32_t carry = 0;
    for (std::size_t i = 0; i < sum.size(); ++i) {
        const std::uint64_t s =
            static_cast<std::uint64_t>(i < a.size() ? a[i] : 0) + (i < b.size() ? b[i] : 0) + carry;
        sum[i] = static_cast<std::uint32_t>(s % kBase);
        carry = static_cast<std::uint32_t>(s / kBase);
    }
    Trim(sum);
    return sum;
}

// Needs a >= b, since a borrow left after the last limb would be lost. For 10^9 - 1 the low limb
// becomes 999999999 with a borrow, the high limb becomes 0 and is trimmed.
BigInteger::Limbs BigInteger::SubtractMagnitude(const Limbs& a, const Limbs& b) {
    Limbs difference(a.size(), 0);
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::int64_t d = static_cast<std::int64_t>(a[i]) - (i < b.size() ? b[i] : 0) - borrow;
        borrow = d < 0 ? 1 : 0;
        if (d < 0) d += kBase;
        difference[i] = static_cast<std::uint32_t>(d);
    }
    Trim(difference);
    return difference;
}

BigInteger::Limbs BigInteger::MultiplyMagnitude(const Limbs& a, const Limbs& b) {
    if (a.empty() || b.empty()) return {};
    std::vector<std::uint64_t> wide(a.size() + b.size() + 1, 0);
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.size(); ++j) {
            // Cannot overflow: with each term at its largest the sum is 10^18 - 1, well within 64
            // bits.
            const std::uint64_t t = wide[i + j] + static_cast<std::uint64_t>(a[i]) * b[j] + carry;
            wide[i + j] = t % kBase;
            carry = t / kBase;
        }
        for (std::size_t k = i + b.size(); carry > 0; ++k) {
            const std::uint64_t t = wide[k] + carry;
            wide[k] = t % kBase;
            carry = t / kBase;
        }
    }
    Limbs product(wide.begin(), wide.end());
    Trim(product);
    return product;
}

// Long division from the most significant limb down, with one base 10^9 quotient digit per limb of
// a. The caller must rule out an empty b.
BigInteger::Limbs BigInteger::DivideMagnitude(const Limbs& a, const Limbs& b) {
    Limbs quotient(a.size(), 0);
    Limbs remainder;
    for (std::size_t i = a.size(); i-- > 0;) {
        // Inserting at the front multiplies the remainder by the base and adds the next limb. The
        // trim matters because a leftover zero limb would make the remainder look longer, and so
        // larger, to CompareMagnitude.
        remainder.insert(remainder.begin(), a[i]);
        Trim(remainder);
        // The largest digit q with b * q <= remainder, found by bisection.
        std::uint32_t low = 0, high = kBase - 1;
        while (low < high) {
            // Rounding up keeps mid above low; rounded down, low = mid could repeat forever once
            // high is low + 1.
            const std::uint32_t mid = low + (high - low + 1) / 2;
            if (CompareMagnitude(MultiplyMagnitude(b, Limbs{mid}), remainder) <= 0)
                low = mid;
            else
                high = mid - 1;
        }
        quotient[i] = low;
        if (low > 0) remainder = SubtractMagnitude(remainder, MultiplyMagnitude(b, Limbs{low}));
    }
    Trim(quotient);
    return quotient;
}

BigInteger operator+(const BigInteger& a, const BigInteger& b) {
    if (a.negative_ == b.negative_)
        return BigInteger::Make(BigInteger::AddMagnitude(a.limbs_, b.limbs_), a.negative_);
    // With opposite signs the smaller magnitude is taken from the larger, whose sign wins: -7 + 5
    // gives 2 with the sign of -7, so -2.
    if (BigInteger::CompareMagnitude(a.limbs_, b.limbs_) >= 0)
        return BigInteger::Make(BigInteger::SubtractMagnitude(a.limbs_, b.limbs_), a.negative_);
    return BigInteger::Make(BigInteger::SubtractMagnitude(b.limbs_, a.limbs_), b.negative_);
}

BigInteger operator-(const BigInteger& a) {
    return BigInteger::Make(a.limbs_, !a.negative_);
}

BigInteger operator-(const BigInteger& a, const BigInteger& b) {
    return a + (-b);
}

BigInteger operator*(const BigInteger& a, const BigInteger& b) {
    return BigInteger::Make(BigInteger::MultiplyMagnitude(a.limbs_, b.limbs_), a.negative_ != b.negative_);
}

BigInteger operator/(const BigInteger& a, const BigInteger& b) {
    if (b.IsZero()) throw std::domain_error("BigInteger: division by zero");
    // Dividing magnitudes is what truncates toward zero: -7 / 2 gives 3, then -3.
    return BigInteger::Make(BigInteger::DivideMagnitude(a.limbs_, b.limbs_), a.negative_ != b.negative_);
}

std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
    if (a.Sign() != b.Sign()) return a.Sign() <=> b.Sign();
    const int magnitude = BigInteger::CompareMagnitude(a.limbs_, b.limbs_);
    // Among negatives the larger magnitude is the smaller number: for -5 and -3 magnitude is 1,
    // and 0 <=> 1 yields less.
    return a.negative_ ? 0 <=> magnitude : magnitude <=> 0;
}

}  // namespace framework
