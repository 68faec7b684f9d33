/*
 * Builds the engine's object trees as JSON, piece by piece. Object starts a node, and the other
 * helpers add to it in place; Shape and Box combine them into a drawable node. Place replaces the
 * whole transform while SetScale changes one field of it, so SetScale has to come after Place.
 */
#include "tools/scenegen/TreeJson.h"

#include <cstdio>
#include <cstdlib>

namespace scenegen {

double Round(float value) {
    // Going through text drops the noise of widening a float: 0.1f is 0.10000000149 as a double,
    // but prints as "0.1" and reads back as the double nearest 0.1.
    char text[32];
    std::snprintf(text, sizeof text, "%.5g", static_cast<double>(value));
    const double rounded = std::strtod(text, nullptr);
    return rounded == 0.0 ? 0.0 : rounded;  // no "-0"
}

Json Vec(const glm::vec3& v) {
    return Json::array({Round(v.x), Round(v.y), Round(v.z)});
}

Json Rgba(const glm::vec4& c) {
    return Json::array({Round(c.r), Round(c.g), Round(c.b), Round(c.a)});
}

Json Object(const std::string& name) {
    return Json{{"name", name}};
}

Json& AddChild(Json& parent, Json child) {
    Json& children = parent["children"];
    // Indexing a missing key creates a null, which becomes an array on the first child.
    if (children.is_null()) children = Json::array();
    children.push_back(std::move(child));
    // The reference points into the parent's array, so adding another child to the same parent may
    // move it; finish with one child before adding its sibling.
    return children.back();
}

void Place(Json& object, const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale) {
    Json fields = Json::object();
    // Values equal to the defaults are left out: position (0, 2, 0) alone writes just
    // "localPosition".
    if (position != glm::vec3(0.0f)) fields["localPosition"] = Vec(position);
    if (rotation != glm::quat(1, 0, 0, 0)) {
        const glm::quat q = glm::normalize(rotation);
        // The file order is x, y, z, w, whereas glm's constructor takes w first.
        fields["localRotation"] = Json::array({Round(q.x), Round(q.y), Round(q.z), Round(q.w)});
    }
    if (scale != glm::vec3(1.0f)) fields["localScale"] = Vec(scale);
    object["transform"] = Json{{"fields", fields}};
}

void SetScale(Json& object, const glm::vec3& scale) {
    // Creates the missing levels if Place was not called, and otherwise keeps position and
    // rotation.
    object["transform"]["fields"]["localScale"] = Vec(scale);
}

void AddComponent(Json& object, const std::string& type, Json fields) {
    Json& components = object["components"];
    if (components.is_null()) components = Json::array();
    Json component{{"type", type}};
    if (!fields.empty()) component["fields"] = std::move(fields);
    components.push_back(std::move(component));
}

void SetTag(Json& object, const std::string& tag) {
    object["tag"] = tag;
}

void SetLayer(Json& object, int layer) {
    object["layer"] = layer;
}

void SetActive(Json& object, bool active) {
    object["active"] = active;
}

glm::quat Euler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    // The rightmost factor acts first: z, x, then y about fixed axes, which equals y, x, then z
    // about the object's own turning axes.
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

Json Material(const glm::vec4& colour, bool lit) {
    return Json{{"shader", lit ? "Standard" : "Unlit/Color"}, {"color", Rgba(colour)}};
}

Json Shape(const std::string& name, const std::string& primitive, const glm::vec3& position,
           const glm::vec3& size, const glm::vec4& colour, const glm::quat& rotation) {
    Json shape = Object(name);
    Place(shape, position, rotation, size);
    AddComponent(shape, "Platform.MeshFilter", {{"mesh", primitive}});
    AddComponent(shape, "Platform.MeshRenderer", {{"material", Material(colour)}});
    return shape;
}

Json Box(const std::string& name, const glm::vec3& position, const glm::vec3& size, const glm::vec4& colour) {
    return Shape(name, "Cube", position, size, colour);
}

void AddBoxCollider(Json& object, const glm::vec3& size, const glm::vec3& centre, bool trigger) {
    Json fields = Json::object();
    if (centre != glm::vec3(0.0f)) fields["center"] = Vec(centre);
    if (size != glm::vec3(1.0f)) fields["size"] = Vec(size);
    if (trigger) fields["isTrigger"] = true;
    AddComponent(object, "Platform.BoxCollider", std::move(fields));
}

void AddBody(Json& object, bool kinematic, bool gravity, float mass) {
    Json fields{{"isKinematic", kinematic}};
    // Gravity is written only when it is off, and mass only when it is not 1.
    if (!gravity) fields["useGravity"] = false;
    if (mass != 1.0f) fields["mass"] = Round(mass);
    AddComponent(object, "Platform.Rigidbody", std::move(fields));
}

}  // namespace scenegen
