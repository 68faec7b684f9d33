/*
 * Teaches nlohmann to convert glm vectors and quaternions by specialising its adl_serializer.
 * Reading goes through ReadNumbers into a local array, so a value of the wrong shape throws and
 * leaves the target as it was.
 */
#pragma once

#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "platform/JsonFits.h"

// JSON forms of the glm types: a vector is an array of its components ([x, y, z]); a quaternion is
// [x, y, z, w].
namespace nlohmann {

namespace glm_detail {

// Checks the length and every element before converting any: [1, 2] or [1, 2, "3"] is refused for
// a vector of three.
template <class T>
void ReadNumbers(const json& j, T* out, std::size_t count, const char* what) {
    bool ok = j.is_array() && j.size() == count;
    for (std::size_t i = 0; ok && i < count; ++i) ok = j[i].is_number();
    if (!ok)
        throw json::type_error::create(
            302, std::string("expected ") + what + ", an array of " + std::to_string(count) + " numbers", &j);
    // The range check matters for integer components: 300 for an 8-bit one throws where get would
    // wrap it.
    for (std::size_t i = 0; i < count; ++i) {
        ::platform::RequireFits<T>(j[i]);
        out[i] = j[i].get<T>();
    }
}

}  // namespace glm_detail

template <glm::length_t L, class T, glm::qualifier Q>
struct adl_serializer<glm::vec<L, T, Q>> {
    static void to_json(json& j, const glm::vec<L, T, Q>& v) {
        j = json::array();
        for (glm::length_t i = 0; i < L; ++i) j.push_back(v[i]);
    }
    static void from_json(const json& j, glm::vec<L, T, Q>& v) {
        T values[L];
        glm_detail::ReadNumbers(j, values, L, "a vector");
        for (glm::length_t i = 0; i < L; ++i) v[i] = values[i];
    }
};

template <class T, glm::qualifier Q>
struct adl_serializer<glm::qua<T, Q>> {
    static void to_json(json& j, const glm::qua<T, Q>& q) { j = json::array({q.x, q.y, q.z, q.w}); }
    static void from_json(const json& j, glm::qua<T, Q>& q) {
        T values[4];
        glm_detail::ReadNumbers(j, values, 4, "a quaternion [x, y, z, w]");
        // The constructor takes w first while the JSON has it last: [0, 0, 0, 1] is the identity.
        q = glm::qua<T, Q>(values[3], values[0], values[1], values[2]);
    }
};

}  // namespace nlohmann
