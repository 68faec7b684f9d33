#include "framework/RandomHelper.h"

#include <unordered_set>

#include "framework/CLog.h"
#include "platform/Format.h"
#include "platform/Random.h"

namespace framework {
namespace {

// The engine's one random source, so that a seeded run draws the same numbers.
std::mt19937& Generator() {
    return platform::Random::Generator();
}

// Above this many candidates the distinct draws are made by rejection instead of from a filled pool.
constexpr std::int64_t kPoolLimit = 1 << 20;

}  // namespace

std::int32_t RandomHelper::CreateSeed() {
    std::random_device source;
    const std::uint32_t bytes = source();
    return static_cast<std::int32_t>(bytes);
}

void RandomHelper::SetSeed(std::int32_t seed) {
    Generator().seed(static_cast<std::uint32_t>(seed));
}

std::int64_t RandomHelper::Draw(std::int64_t a, std::int64_t b) {
    if (b <= a) return a;
    return std::uniform_int_distribution<std::int64_t>(a, b - 1)(Generator());
}

int RandomHelper::Random(int min, int max) {
    if (max < min) throw std::invalid_argument("RandomHelper.Random: max is less than min");
    return static_cast<int>(Draw(min, static_cast<std::int64_t>(max) + 1));
}

bool RandomHelper::RandomPercent(int percent) {
    return Draw(0, 100) < percent;
}

int RandomHelper::Random(std::span<const int> range) {
    if (range.empty()) throw std::out_of_range("RandomHelper.Random: empty range");
    return range.size() >= 2 ? Random(range[0], range[1]) : range[0];
}

std::optional<std::vector<int>> RandomHelper::Randoms(int count, int min, int max) {
    const std::int64_t width = static_cast<std::int64_t>(max) - min;
    if (width < count) {
        CLog::LogCode(platform::Format("随机次数[{0}]大于区间值[{1}]", count, width));
        return std::nullopt;
    }
    if (max < min) {
        CLog::LogCode(platform::Format("随机区间值错误[{0}]小于[{1}]", max, min));
        return std::nullopt;
    }
    std::vector<int> result;
    if (width > kPoolLimit) {
        std::unordered_set<int> seen;
        while (static_cast<int>(result.size()) < count) {
            const auto v = static_cast<int>(Draw(min, max));
            if (seen.insert(v).second) result.push_back(v);
        }
        return result;
    }
    std::vector<int> pool;
    for (std::int64_t v = min; v < max; ++v) pool.push_back(static_cast<int>(v));
    for (int k = 0; k < count; ++k) {
        const auto at = static_cast<std::size_t>(Random(0, static_cast<int>(pool.size()) - 1));
        result.push_back(pool[at]);
        // Each pick is uniform over what remains, whatever order the remaining candidates are kept in.
        pool[at] = pool.back();
        pool.pop_back();
    }
    return result;
}

}  // namespace framework
