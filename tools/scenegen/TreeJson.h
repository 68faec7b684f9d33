#pragma once

#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

namespace scenegen {

using Json = nlohmann::ordered_json;

// Object trees in the form the engine reads: {"name", "tag", "layer", "active", "transform", "components",
// "children"}. Numbers keep five significant digits, so that the files stay small and the same from run to
// run.
double Round(float value);
Json Vec(const glm::vec3& v);
Json Rgba(const glm::vec4& c);

Json Object(const std::string& name);
// Appends the child and answers the stored copy, to add to it in place.
Json& AddChild(Json& parent, Json child);
void Place(Json& object, const glm::vec3& position, const glm::quat& rotation = glm::quat(1, 0, 0, 0),
           const glm::vec3& scale = glm::vec3(1.0f));
void SetScale(Json& object, const glm::vec3& scale);
void AddComponent(Json& object, const std::string& type, Json fields = Json::object());
void SetTag(Json& object, const std::string& tag);
void SetLayer(Json& object, int layer);
void SetActive(Json& object, bool active);

// Degrees about x, y and z, applied as the engine does (y, then x, then z).
glm::quat Euler(const glm::vec3& degrees);

// The material of a renderer: lit shapes shade by the scene's light, unlit ones keep their colour.
Json Material(const glm::vec4& colour, bool lit = true);
// A shape of the engine's primitives ("Cube", "Sphere", "Cylinder", "Capsule", "Quad", "Plane") drawn in
// one colour, sized by its scale.
Json Shape(const std::string& name, const std::string& primitive, const glm::vec3& position,
           const glm::vec3& size, const glm::vec4& colour, const glm::quat& rotation = glm::quat(1, 0, 0, 0));
Json Box(const std::string& name, const glm::vec3& position, const glm::vec3& size, const glm::vec4& colour);

// Physics on an object: a box collider of the object's own unit size (its scale sizes it), a body.
void AddBoxCollider(Json& object, const glm::vec3& size = glm::vec3(1.0f),
                    const glm::vec3& centre = glm::vec3(0.0f), bool trigger = false);
void AddBody(Json& object, bool kinematic, bool gravity = true, float mass = 1.0f);

}  // namespace scenegen
