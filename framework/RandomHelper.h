#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/RandomObject.h"

namespace framework {

// The framework's random toolkit over one process-wide generator, seeded once from the platform's
// cryptographic random source. Every draw is a uniform integer of a half-open range [a, b).
class RandomHelper {
public:
    // Uniform in [min, max], both ends included; std::invalid_argument when max < min.
    static int Random(int min, int max);
    static bool RandomPercent(int percent);
    // Random of the first two entries, or the only entry.
    static int Random(std::span<const int> range);
    template <class T>
    static const T& Random(const std::vector<T>& list) {
        if (list.empty()) throw std::out_of_range("RandomHelper.Random: empty list");
        return list[static_cast<std::size_t>(Draw(0, static_cast<std::int64_t>(list.size())))];
    }
    // `count` distinct integers of [min, max) in drawing order, or none (with a log line) when the range is
    // too small or reversed.
    static std::optional<std::vector<int>> Randoms(int count, int min, int max);
    // Up to `count` distinct elements; without `copy` the caller's list is reordered as the picks go.
    template <class T>
    static std::vector<T> RandomGetNum(std::vector<T>& list, int count, bool copy);
    // `count` distinct elements picked by weight, or none; the whole list when `count` is its size. The
    // elements are RandomObject values or pointers to them.
    template <class T>
    static std::optional<std::vector<T>> GetRandomWeight(const std::vector<T>& list, int count);
    // Reorders in place; positions 0 and 1 are never swapped with each other directly.
    template <class T>
    static void Shuffle(std::vector<T>& list);

    // Seeds the generator anew (a reproducible run).
    static void SetSeed(std::int32_t seed);
    static std::int32_t CreateSeed();

private:
    static std::int64_t Draw(std::int64_t a, std::int64_t b);
    template <class T>
    static int WeightOf(const T& element) {
        if constexpr (std::is_pointer_v<T> || requires { element.get(); })
            return element->Weight();
        else
            return element.Weight();
    }
};

template <class T>
std::vector<T> RandomHelper::RandomGetNum(std::vector<T>& list, int count, bool copy) {
    std::vector<T> copied;
    if (copy) copied = list;
    std::vector<T>& work = copy ? copied : list;
    std::vector<T> result;
    const auto size = static_cast<int>(work.size());
    int last = size - 1;
    for (int j = 0; j < count && j < size; ++j) {
        const auto i = static_cast<std::size_t>(Random(0, last));
        result.push_back(work[i]);
        work[i] = work[static_cast<std::size_t>(last)];
        --last;
    }
    return result;
}

template <class T>
std::optional<std::vector<T>> RandomHelper::GetRandomWeight(const std::vector<T>& list, int count) {
    if (count <= 0 || static_cast<std::size_t>(count) > list.size()) return std::nullopt;
    if (static_cast<std::size_t>(count) == list.size()) return list;
    // Sums and keys in 64 bits: large weights must not wrap.
    std::int64_t total = 0;
    for (const auto& element : list) total += static_cast<std::int64_t>(WeightOf(element)) + 1;
    std::vector<std::pair<std::size_t, std::int64_t>> keys;
    for (std::size_t i = 0; i < list.size(); ++i)
        keys.emplace_back(i, WeightOf(list[i]) + Draw(0, std::max<std::int64_t>(total, 1)) + 1);
    std::sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<T> result;
    for (int k = 0; k < count; ++k) result.push_back(list[keys[static_cast<std::size_t>(k)].first]);
    return result;
}

template <class T>
void RandomHelper::Shuffle(std::vector<T>& list) {
    for (int i = static_cast<int>(list.size()) - 1; i >= 2; --i)
        std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(Random(0, i - 1))]);
}

}  // namespace framework
