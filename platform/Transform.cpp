/*
 * Computes world poses on demand from the local position, rotation and scale of each level up to
 * the root; no world value is stored. The world setters convert back through the parent and end in
 * the local setters, which call Changed to bump the versions down the subtree. Hierarchy edits
 * keep two links in step: parent_ on this side, and this pointer in the parent's children_ or, for
 * a root, in the scene's roots_.
 */
#include "platform/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

namespace platform {
namespace {

// Maps an angle into [0, 360): -90 becomes 270. A tiny negative such as -0.000001 rounds to
// exactly 360 when 360 is added, which the last line turns into 0.
float NormaliseDegrees(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    return d >= 360.0f ? 0.0f : d;
}

float SafeDivide(float a, float b) {
    return b == 0.0f ? 0.0f : a / b;
}

// The rotation that turns +z onto the direction (a unit vector).
glm::quat FromForward(const glm::vec3& direction) {
    const glm::vec3 z(0, 0, 1);
    const float cosine = glm::dot(z, direction);
    // Near +z or -z the cross product below vanishes and has no direction to normalise. Any axis
    // across z would do for the half turn; y is used.
    if (cosine > 0.999999f) return glm::quat(1, 0, 0, 0);
    if (cosine < -0.999999f) return glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0));
    return glm::angleAxis(std::acos(cosine), glm::normalize(glm::cross(z, direction)));
}

// Moves the subtree into the scene so that a child always lives in its parent's scene.
void MoveTreeToScene(Transform& t, Scene& scene) {
    SceneObject& o = t.gameObject();
    // Relies on a subtree sharing one scene: when its top is already in the target scene, the
    // children are not looked at.
    if (o.scene() == &scene) return;
    std::vector<Transform*> stack{&t};
    while (!stack.empty()) {
        Transform* current = stack.back();
        stack.pop_back();
        for (Transform* child : current->children()) stack.push_back(child);
        SceneObject& object = current->gameObject();
        if (object.scene() == &scene) continue;
        scene.AdoptFrom(*object.scene(), object);
    }
}

}  // namespace

glm::quat Transform::FromEuler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 Transform::ToEuler(const glm::quat& q) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // glm stores matrices by column, so the usual (row, column) order is swapped here.
    auto at = [&m](int row, int col) { return m[col][row]; };
    // With R = Ry * Rx * Rz: R(1,2) = -sin x, and (R(0,2), R(2,2)) = cos x * (sin y, cos y).
    const float cosX = std::sqrt(at(0, 2) * at(0, 2) + at(2, 2) * at(2, 2));
    // cosX is not negative, so x stays within -90 to 90 degrees before normalising. An x of 100
    // therefore reads back as (80, 180, 180), which is the same rotation.
    const float x = std::atan2(-at(1, 2), cosX);
    float y = 0.0f;
    float z = 0.0f;
    if (cosX > 1e-5f) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        // At x = 90 degrees y and z turn about the same line, so only their difference is left:
        // (90, 30, 10) reads back as about (90, 20, 0).
        y = std::atan2(-at(2, 0), at(0, 0));  // gimbal lock: z folds into y
    }
    return {NormaliseDegrees(glm::degrees(x)), NormaliseDegrees(glm::degrees(y)),
            NormaliseDegrees(glm::degrees(z))};
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// A transform counts as a child of itself, which is how SetParent also refuses to make one its own
// parent.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

// Only unlinks: it neither calls Changed nor puts the transform into another list, so the caller
// must do both.
void Transform::Detach() {
    if (parent_) {
        std::erase(parent_->children_, this);
        parent_ = nullptr;
        return;
    }
    if (Scene* scene = gameObject().scene()) std::erase(scene->roots_, this);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("Cannot make '" + gameObject().name() + "' a child of its own descendant.");
        return;
    }
    // The world pose is derived through parent_, so it must be read before Detach clears the link.
    const glm::vec3 worldPosition = position();
    const glm::quat worldRotation = rotation();
    const glm::vec3 worldScale = lossyScale();
    Detach();
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(this);
        MoveTreeToScene(*this, *parent->gameObject().scene());
    } else if (Scene* scene = gameObject().scene()) {
        scene->roots_.push_back(this);
    }
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // World scale is a product per axis, so it is undone by division: a world scale of 2 under
        // a parent scale of 4 gives a local 0.5. An axis on which the parent's scale is 0 gets 0.
        const glm::vec3 parentScale = parent ? parent->lossyScale() : glm::vec3(1.0f);
        localScale_ = {SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                       SafeDivide(worldScale.z, parentScale.z)};
    }
    // Needed even when the local pose is kept, because the new parent changes the world pose.
    Changed();
    gameObject().RefreshActive(parent == nullptr || parent->gameObject().activeInHierarchy());
}

int Transform::GetSiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : gameObject().scene()->roots_;
    auto it = std::find(siblings.begin(), siblings.end(), this);
    return it == siblings.end() ? 0 : static_cast<int>(it - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = parent_ ? parent_->children_ : gameObject().scene()->roots_;
    std::erase(siblings, this);
    // Clamped after the erase, so the size no longer counts this transform. With three siblings
    // and index 5, two remain, the index becomes 2 and the transform lands last.
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), this);
    Changed();
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(1u << 30));
}

Transform* Transform::Find(const std::string& path) const {
    const auto slash = path.find('/');
    const std::string first = slash == std::string::npos ? path : path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject().name() != first || child->gameObject().IsDestroying()) continue;
        if (slash == std::string::npos) return child;
        // Siblings may share a name: when the rest of the path is not found under this one, the
        // search goes on with the next match.
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

glm::vec3 Transform::localEulerAngles() const {
    return ToEuler(localRotation_);
}
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(FromEuler(degrees));
}

glm::mat4 Transform::localToWorldMatrix() const {
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1.0f), localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

// Built from the inverse of each level, so that a zero scale maps to zero instead of infinity.
glm::mat4 Transform::worldToLocalMatrix() const {
    const glm::vec3 inverseScale{SafeDivide(1.0f, localScale_.x), SafeDivide(1.0f, localScale_.y),
                                 SafeDivide(1.0f, localScale_.z)};
    // Undoes the local matrix in reverse order: translation first, then rotation, then scale. With
    // position 3, scale 2 and no rotation, a parent-space 7 becomes (7 - 3) / 2 = 2.
    const glm::mat4 local = glm::scale(glm::mat4(1.0f), inverseScale) *
                            glm::mat4_cast(glm::inverse(localRotation_)) *
                            glm::translate(glm::mat4(1.0f), -localPosition_);
    return parent_ ? local * parent_->worldToLocalMatrix() : local;
}

glm::vec3 Transform::position() const {
    if (!parent_) return localPosition_;
    return glm::vec3(parent_->localToWorldMatrix() * glm::vec4(localPosition_, 1.0f));
}

// Under a zero-scaled parent the collapsed part of the position cannot be kept; it becomes the parent's.
void Transform::SetPosition(const glm::vec3& p) {
    if (!parent_) {
        SetLocalPosition(p);
        return;
    }
    SetLocalPosition(glm::vec3(parent_->worldToLocalMatrix() * glm::vec4(p, 1.0f)));
}

glm::quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const glm::quat& q) {
    // World rotation is parent * local, so the parent's inverse goes on the left to leave the
    // local part.
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

glm::vec3 Transform::eulerAngles() const {
    return ToEuler(rotation());
}
void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(FromEuler(degrees));
}

// Multiplies axis by axis and ignores rotations between levels, so it is only approximate for a
// rotated child under a parent scaled unevenly.
glm::vec3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::Translate(const glm::vec3& delta, bool worldSpace) {
    // A local delta is turned but not scaled, so its length is in world units either way.
    SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const glm::vec3& eulerDegrees, bool worldSpace) {
    const glm::quat r = FromEuler(eulerDegrees);
    if (worldSpace) {
        // Multiplying on the left turns about the world axes; on the right, as below, about the
        // transform's own axes.
        SetRotation(r * rotation());
    } else {
        SetLocalRotation(localRotation_ * r);
    }
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    const glm::vec3 direction = target - position();
    // A target at the transform's own position gives no direction, so the rotation stays as it is.
    if (glm::length(direction) < 1e-6f) return;
    const glm::vec3 forward = glm::normalize(direction);
    const glm::vec3 side = glm::cross(worldUp, forward);
    if (glm::length(side) < 1e-6f) {
        // Looking along the up direction leaves the roll open: take the shortest turn from +z.
        SetRotation(FromForward(forward));
        return;
    }
    const glm::vec3 right = glm::normalize(side);
    // The columns are where x, y and z end up; forward cross right gives an up at right angles to
    // both, even when worldUp is tilted.
    SetRotation(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.0f));
}

// Descendants are bumped too because their world poses derive from this one. Each transform's hook
// runs before those of its children.
void Transform::Changed() {
    std::vector<Transform*> stack{this};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        ++t->version_;
        t->OnTransformChanged();
        for (Transform* child : t->children_) stack.push_back(child);
    }
}

}  // namespace platform
