/*
 * Converts two particle enums to and from JSON as names rather than numbers. Each enum has one
 * table of value and name pairs. The to_json and from_json overloads hand that table to WriteName
 * and ReadName, so both directions agree.
 */
#include "platform/effects/ParticleSystemModules.h"

#include <array>
#include <utility>

namespace platform {
namespace {

// Enumerations by name; an unknown name is an error rather than a silent default.
template <class E, std::size_t N>
void ReadName(const nlohmann::json& j, E& value, const std::array<std::pair<E, const char*>, N>& names,
              const char* what) {
    // Only a string can match, and the comparison is exact: "world" or the number 1 ends at the
    // throw, with value left as it was.
    if (j.is_string())
        for (const auto& [e, name] : names)
            if (j.get<std::string>() == name) {
                value = e;
                return;
            }
    throw nlohmann::json::type_error::create(302, std::string("expected ") + what, &j);
}

template <class E, std::size_t N>
void WriteName(nlohmann::json& j, E value, const std::array<std::pair<E, const char*>, N>& names) {
    // A value absent from the table leaves j as it was passed in.
    for (const auto& [e, name] : names)
        if (e == value) j = name;
}

// Stored JSON holds these names, so renaming one here makes documents written with the old name
// fail to load.
constexpr std::array<std::pair<ParticleSystemSimulationSpace, const char*>, 2> kSpaces{
    {{ParticleSystemSimulationSpace::Local, "Local"}, {ParticleSystemSimulationSpace::World, "World"}}};
constexpr std::array<std::pair<ParticleSystemShapeType, const char*>, 4> kShapes{
    {{ParticleSystemShapeType::Cone, "Cone"},
     {ParticleSystemShapeType::Sphere, "Sphere"},
     {ParticleSystemShapeType::Circle, "Circle"},
     {ParticleSystemShapeType::Box, "Box"}}};

}  // namespace

void to_json(nlohmann::json& j, ParticleSystemSimulationSpace space) {
    WriteName(j, space, kSpaces);
}
void from_json(const nlohmann::json& j, ParticleSystemSimulationSpace& space) {
    ReadName(j, space, kSpaces, "\"Local\" or \"World\"");
}
void to_json(nlohmann::json& j, ParticleSystemShapeType shape) {
    WriteName(j, shape, kShapes);
}
void from_json(const nlohmann::json& j, ParticleSystemShapeType& shape) {
    ReadName(j, shape, kShapes, "\"Cone\", \"Sphere\", \"Circle\" or \"Box\"");
}

}  // namespace platform
