/*
 * Offers null-tolerant helpers for the scene tree, random draws and conversions from loosely typed
 * values. The tree helpers answer null or do nothing when an object is missing, while the
 * conversions throw on input they cannot represent. Int narrows the result of Long, which in turn
 * relies on RoundedToEven and ParseInteger; Float has its own path. The draws share the engine's
 * generator, so each one advances the sequence that other users of it see.
 */
#include "framework/Utils.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <random>
#include <stdexcept>
#include <unordered_set>

#include "framework/UiBridge.h"
#include "platform/Input.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "platform/Transform.h"
// The one place where the framework asks the UI layer above it.

namespace framework {
namespace {

// The engine's one random source, so that a seeded run draws the same numbers.
std::mt19937& Generator() {
    return platform::Random::Generator();
}

std::int64_t RoundedToEven(double value) {
    // The upper literal becomes 2^63 as a double, one past the largest int64, hence >=; the lower
    // bound is exactly representable and allowed. The test must precede the cast, which is
    // undefined for NaN and values out of range.
    if (std::isnan(value) || value >= 9223372036854775807.0 || value < -9223372036854775808.0) {
        throw std::overflow_error("Value was either too large or too small.");
    }
    // In the default rounding mode ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<std::int64_t>(std::nearbyint(value));
}

std::int64_t ParseInteger(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    const auto last = text.find_last_not_of(" \t\r\n");
    if (first == std::string::npos) throw std::invalid_argument("Input string was not in a correct format.");
    std::string digits = text.substr(first, last - first + 1);
    // std::from_chars accepts a leading minus but no plus, so the plus is removed by hand.
    if (digits[0] == '+') digits.erase(0, 1);
    std::int64_t value = 0;
    auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error == std::errc::result_out_of_range)
        throw std::overflow_error("Value was either too large or too small.");
    // The stop position must be the end of the text; otherwise "12a" would pass as 12.
    if (error != std::errc() || stop != digits.data() + digits.size()) {
        throw std::invalid_argument("Input string was not in a correct format.");
    }
    return value;
}

}  // namespace

platform::SceneObject* Utils::Child(const platform::SceneObject* parent, const std::string& name) {
    if (!parent) return nullptr;
    platform::Transform* found = parent->transform().Find(name);
    return found ? &found->gameObject() : nullptr;
}

platform::SceneObject* Utils::Peer(const platform::SceneObject* object, const std::string& name) {
    return object ? Peer(&object->transform(), name) : nullptr;
}

platform::SceneObject* Utils::Peer(const platform::Transform* transform, const std::string& name) {
    // The search goes through the parent, so an object at the root has no peers.
    if (!transform || !transform->parent()) return nullptr;
    platform::Transform* found = transform->parent()->Find(name);
    return found ? &found->gameObject() : nullptr;
}

void Utils::SetParent(platform::SceneObject* parent, platform::SceneObject* child, bool reset) {
    if (!parent || !child) return;
    platform::Transform& t = child->transform();
    t.SetParent(&parent->transform(), false);
    // Without reset the child keeps its local position, rotation, scale and layer, now relative to
    // the new parent.
    if (!reset) return;
    t.SetLocalPosition(glm::vec3(0.0f));
    t.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    t.SetLocalScale(glm::vec3(1.0f));
    child->SetLayer(parent->layer());
}

platform::SceneObject* Utils::NewSceneObject(platform::SceneObject* parent, const std::string& name) {
    platform::SceneObject* object = platform::SceneObject::Create(name.empty() ? "GameObject" : name);
    // With a null parent this returns at once, and the new object stays where Create put it.
    SetParent(parent, object, true);
    return object;
}

void Utils::ClearChild(platform::Transform* transform) {
    if (!transform) return;
    // Counting down keeps the remaining indices right even if a destroyed child leaves the list at
    // once.
    for (int i = transform->childCount() - 1; i >= 0; --i)
        platform::Destroy(&transform->GetChild(i)->gameObject());
}

bool Utils::IsClickOnUI() {
    // GetTouch(0) needs a touch to exist, so the count is tested first.
    if (platform::Input::touchCount() < 1) return false;
    return UiBridge::Get().IsPointerOverUIObject(platform::Input::GetTouch(0).position);
}

int Utils::RandomId(int min, int max, const std::vector<int>* exclude) {
    // The set drops duplicates and the filter drops ids outside the range, so its size is exactly
    // the number of values taken from the range.
    std::unordered_set<int> excluded;
    if (exclude) {
        for (int id : *exclude)
            if (id >= min && id < max) excluded.insert(id);
    }
    // Taken in 64 bits because max - min can exceed an int, as with INT_MIN and INT_MAX.
    const std::int64_t range = static_cast<std::int64_t>(max) - min;
    const std::int64_t free = range - static_cast<std::int64_t>(excluded.size());
    if (free <= 0) {
        CLog::Error(Utility::Text::Format("RandomId：区间[{0}, {1})内没有可用的ID", min, max));
        return -1;
    }
    // With few values left, pick among them directly instead of drawing again and again.
    if (free <= static_cast<std::int64_t>(excluded.size())) {
        // For [0, 10) with 7 ids excluded, 3 are free and 3 <= 7, so the three are listed and one
        // is drawn. The list is never longer than the excluded set, which bounds its memory even
        // for a wide range.
        std::vector<int> candidates;
        for (std::int64_t v = min; v < max; ++v)
            if (!excluded.contains(static_cast<int>(v))) candidates.push_back(static_cast<int>(v));
        return candidates[static_cast<std::size_t>(Random(0, static_cast<int>(candidates.size())))];
    }
    // Here more than half of the range is free, so a draw succeeds more often than not and the
    // loop takes fewer than two draws on average.
    int id = Random(min, max);
    while (excluded.contains(id)) id = Random(min, max);
    return id;
}

int Utils::Random(int min, int max) {
    if (max <= min) return min;
    // The distribution includes both ends, hence max - 1: Random(0, 10) draws 0 to 9. The guard
    // above keeps the lower bound from passing the upper one and max - 1 from overflowing.
    return std::uniform_int_distribution<int>(min, max - 1)(Generator());
}

float Utils::Random(float min, float max) {
    if (max <= min) return min;
    // This distribution excludes its upper end, so the bound moves to the next float above max to
    // let max itself be drawn.
    return std::uniform_real_distribution<float>(min, std::nextafter(max, INFINITY))(Generator());
}

std::int64_t Utils::Long(const platform::Value& value) {
    const auto& data = value.data();
    if (value.isNull()) return 0;
    if (auto* b = std::get_if<bool>(&data)) return *b ? 1 : 0;
    if (auto* i = std::get_if<std::int64_t>(&data)) return *i;
    if (auto* u = std::get_if<std::uint64_t>(&data)) {
        // An unsigned value above INT64_MAX would turn negative in the cast.
        if (*u > static_cast<std::uint64_t>(INT64_MAX))
            throw std::overflow_error("Value was either too large or too small.");
        return static_cast<std::int64_t>(*u);
    }
    if (auto* f = std::get_if<float>(&data)) return RoundedToEven(*f);
    if (auto* d = std::get_if<double>(&data)) return RoundedToEven(*d);
    // What none of the tests above matched is taken to be text.
    return ParseInteger(std::get<std::string>(data));
}

int Utils::Int(const platform::Value& value) {
    const std::int64_t wide = Long(value);
    // The check runs on the rounded number: 2147483647.6 becomes 2147483648 and is refused.
    if (wide < INT_MIN || wide > INT_MAX)
        throw std::overflow_error("Value was either too large or too small.");
    return static_cast<int>(wide);
}

float Utils::Float(const platform::Value& value) {
    const auto& data = value.data();
    // A value that matches no branch, such as null, stays 0.
    double number = 0.0;
    if (auto* b = std::get_if<bool>(&data))
        number = *b ? 1.0 : 0.0;
    else if (auto* i = std::get_if<std::int64_t>(&data))
        number = static_cast<double>(*i);
    else if (auto* u = std::get_if<std::uint64_t>(&data))
        number = static_cast<double>(*u);
    else if (auto* f = std::get_if<float>(&data))
        number = *f;
    else if (auto* d = std::get_if<double>(&data))
        number = static_cast<float>(*d);
    else if (auto* s = std::get_if<std::string>(&data)) {
        // The whole text must be a number; unlike ParseInteger, this branch trims no surrounding
        // blanks.
        auto [stop, error] = std::from_chars(s->data(), s->data() + s->size(), number);
        if (error != std::errc() || stop != s->data() + s->size()) {
            throw std::invalid_argument("Input string was not in a correct format.");
        }
        number = static_cast<float>(number);
    }
    // Scaling is done in double and ties go to even: 0.125 becomes 12.5, then 12, and gives 0.12,
    // while 0.375 gives 0.38.
    return static_cast<float>(std::nearbyint(number * 100.0) / 100.0);
}

std::string Utils::Uid(const std::string& text) {
    const auto underscore = text.rfind('_');
    // "hero_12_7" gives "7", and a text ending in "_" gives an empty one.
    return underscore == std::string::npos ? text : text.substr(underscore + 1);
}

}  // namespace framework
