/*
 * Builds the tweens that move, turn, scale and shake a Transform. The public functions choose a
 * property, an axis or a mode and hand over to a few builders, which wrap the access in lambdas
 * holding a Ref and pass the core to StartOn. StartOn ties the core to the transform and starts
 * it, and DOKill later finds tweens through that same tie.
 */
#include "platform/tween/TransformTweens.h"

#include "platform/Ref.h"
#include "platform/tween/ShakeTween.h"

namespace platform {
namespace {

// Fills in the target before Tween::Start takes the core over. The key is the transform's address
// as an Object, the same form DOKill passes, and the watched Ref is what lets a core notice that
// the transform is gone.
template <class T>
Tween StartOn(Transform& transform, std::shared_ptr<T> core) {
    core->target.key = static_cast<const Object*>(&transform);
    core->target.object = Ref<Object>(&transform);
    core->target.watchesObject = true;
    return Tween::Start(std::move(core));
}

// A tween of one vector property of the transform.
Tween VectorTween(Transform& transform, glm::vec3 (*get)(const Transform&),
                  void (*set)(Transform&, const glm::vec3&), const glm::vec3& end, float duration) {
    // The lambdas outlive this call, so they hold a Ref instead of the reference passed in. They
    // dereference it without a test and so depend on the core checking that its target is alive
    // before calling them.
    Ref<Transform> t(&transform);
    return StartOn(transform, std::make_shared<detail::ValueTween<glm::vec3>>(
                                  [t, get] { return get(*t); }, [t, set](const glm::vec3& v) { set(*t, v); },
                                  end, duration));
}

// A tween of one axis of a vector property; the other axes follow whatever else moves them.
Tween AxisTween(Transform& transform, glm::vec3 (*get)(const Transform&),
                void (*set)(Transform&, const glm::vec3&), int axis, float end, float duration) {
    Ref<Transform> t(&transform);
    return StartOn(transform,
                   std::make_shared<detail::ValueTween<float>>([t, get, axis] { return get(*t)[axis]; },
                                                               [t, get, set, axis](const float& v) {
                                                                   // The vector is read afresh for each write. One
                                                                   // stored at the start would undo the work of a
                                                                   // DOMoveY running beside a DOMoveX.
                                                                   glm::vec3 value = get(*t);
                                                                   value[axis] = v;
                                                                   set(*t, value);
                                                               },
                                                               end, duration));
}

// These small wrappers give each property the same pair of signatures, so that VectorTween and
// AxisTween can take any of them as plain function pointers.
glm::vec3 Position(const Transform& t) {
    return t.position();
}
void SetPosition(Transform& t, const glm::vec3& v) {
    t.SetPosition(v);
}
glm::vec3 LocalPosition(const Transform& t) {
    return t.localPosition();
}
void SetLocalPosition(Transform& t, const glm::vec3& v) {
    t.SetLocalPosition(v);
}
glm::vec3 LocalScale(const Transform& t) {
    return t.localScale();
}
void SetLocalScale(Transform& t, const glm::vec3& v) {
    t.SetLocalScale(v);
}

// Makes a shake of the local position or the local rotation. The two differ only in what begin
// captures and how an offset is combined with it.
Tween Shake(Transform& transform, float duration, const glm::vec3& strength, int vibrato, float randomness,
            bool fadeOut, bool rotation) {
    Ref<Transform> t(&transform);
    // Begin runs when the shake starts up, not when it is created, so a shake appended to a
    // sequence swings around the place where the earlier tweens left the transform.
    detail::ShakeTween::Begin begin;
    if (rotation) {
        begin = [t]() -> detail::ShakeTween::OffsetSetter {
            const glm::quat start = t->localRotation();
            // Each offset is applied to the captured start, not to the current rotation, so errors
            // don't add up and the closing zero offset restores the start. On the right of the
            // product, it turns about the object's own axes.
            return [t, start](const glm::vec3& o) { t->SetLocalRotation(start * Transform::FromEuler(o)); };
        };
    } else {
        begin = [t]() -> detail::ShakeTween::OffsetSetter {
            const glm::vec3 start = t->localPosition();
            return [t, start](const glm::vec3& o) { t->SetLocalPosition(start + o); };
        };
    }
    return StartOn(transform, std::make_shared<detail::ShakeTween>(
                                  std::move(begin), duration,
                                  detail::ShakeSettings{strength, vibrato, randomness, fadeOut}));
}

// The local flag is captured by both lambdas, so reading and writing use the same space; mixing
// them would make a child of a rotated parent jump.
Tween Rotation(Transform& transform, const glm::vec3& endEuler, float duration, RotateMode mode, bool local) {
    Ref<Transform> t(&transform);
    auto core = std::make_shared<detail::RotationTween>(
        [t, local] { return local ? t->localRotation() : t->rotation(); },
        [t, local](const glm::quat& q) { local ? t->SetLocalRotation(q) : t->SetRotation(q); }, endEuler,
        duration, mode);
    return StartOn(transform, std::move(core));
}

}  // namespace

// Drives the whole world position, so another tween moving a single axis at the same time would be
// overwritten, or overwrite this one, depending on which is applied last.
Tween DOMove(Transform& t, const glm::vec3& end, float duration) {
    return VectorTween(t, Position, SetPosition, end, duration);
}
// The axis number indexes the vector: 0 for x, 1 for y and 2 for z, here and in the other
// single-axis functions.
Tween DOMoveX(Transform& t, float end, float duration) {
    return AxisTween(t, Position, SetPosition, 0, end, duration);
}
Tween DOMoveY(Transform& t, float end, float duration) {
    return AxisTween(t, Position, SetPosition, 1, end, duration);
}
Tween DOMoveZ(Transform& t, float end, float duration) {
    return AxisTween(t, Position, SetPosition, 2, end, duration);
}

// Works relative to the parent, so the object still follows a parent that moves during the tween.
Tween DOLocalMove(Transform& t, const glm::vec3& end, float duration) {
    return VectorTween(t, LocalPosition, SetLocalPosition, end, duration);
}
Tween DOLocalMoveX(Transform& t, float end, float duration) {
    return AxisTween(t, LocalPosition, SetLocalPosition, 0, end, duration);
}
Tween DOLocalMoveY(Transform& t, float end, float duration) {
    return AxisTween(t, LocalPosition, SetLocalPosition, 1, end, duration);
}
Tween DOLocalMoveZ(Transform& t, float end, float duration) {
    return AxisTween(t, LocalPosition, SetLocalPosition, 2, end, duration);
}

// The mode decides how endEuler is read: as the angles to reach for Fast and FastBeyond360, or as
// a turn to add for the two adding modes. From 0, an end of 270 turns by -90 with Fast and by 270
// with FastBeyond360.
Tween DORotate(Transform& t, const glm::vec3& endEuler, float duration, RotateMode mode) {
    return Rotation(t, endEuler, duration, mode, false);
}
Tween DOLocalRotate(Transform& t, const glm::vec3& endEuler, float duration, RotateMode mode) {
    return Rotation(t, endEuler, duration, mode, true);
}

Tween DOScale(Transform& t, const glm::vec3& end, float duration) {
    return VectorTween(t, LocalScale, SetLocalScale, end, duration);
}
// Scales evenly to one value on all axes: an end of 2 means (2, 2, 2), whatever the proportions at
// the start.
Tween DOScale(Transform& t, float end, float duration) {
    return DOScale(t, glm::vec3(end), duration);
}
Tween DOScaleX(Transform& t, float end, float duration) {
    return AxisTween(t, LocalScale, SetLocalScale, 0, end, duration);
}
Tween DOScaleY(Transform& t, float end, float duration) {
    return AxisTween(t, LocalScale, SetLocalScale, 1, end, duration);
}
Tween DOScaleZ(Transform& t, float end, float duration) {
    return AxisTween(t, LocalScale, SetLocalScale, 2, end, duration);
}

// Strength scales each axis of a random unit direction, so a zero component keeps the shake off
// that axis: (1, 1, 0) leaves z still.
Tween DOShakePosition(Transform& t, float duration, const glm::vec3& strength, int vibrato, float randomness,
                      bool fadeOut) {
    return Shake(t, duration, strength, vibrato, randomness, fadeOut, false);
}
Tween DOShakePosition(Transform& t, float duration, float strength, int vibrato, float randomness,
                      bool fadeOut) {
    return Shake(t, duration, glm::vec3(strength), vibrato, randomness, fadeOut, false);
}
// Here the strength is in degrees, as the offsets are used as Euler angles.
Tween DOShakeRotation(Transform& t, float duration, const glm::vec3& strength, int vibrato, float randomness,
                      bool fadeOut) {
    return Shake(t, duration, strength, vibrato, randomness, fadeOut, true);
}
Tween DOShakeRotation(Transform& t, float duration, float strength, int vibrato, float randomness,
                      bool fadeOut) {
    return Shake(t, duration, glm::vec3(strength), vibrato, randomness, fadeOut, true);
}

// StartOn stores the address of the Transform itself, so that is the object to pass for the tweens
// made here.
int DOKill(const Object& target, bool complete) {
    return TweenManager::Get().KillTarget(&target, complete);
}

}  // namespace platform
