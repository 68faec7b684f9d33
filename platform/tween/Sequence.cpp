/*
 * Passes each timeline edit on to the SequenceCore behind the handle and returns the handle for
 * chaining. On an empty handle the edits do nothing; an edit the core refuses is only logged, as
 * its false result is dropped here.
 */
#include "platform/tween/Sequence.h"

#include "platform/tween/SequenceCore.h"

namespace platform {

Sequence Sequence::Create() {
    auto core = std::make_shared<detail::SequenceCore>();
    TweenManager::Get().Add(core);
    return Sequence(std::move(core));
}

detail::SequenceCore* Sequence::timeline() const {
    // The cast is unchecked and relies on core_ holding what Create made. It gives null for an
    // empty handle, so callers test core_ first.
    return static_cast<detail::SequenceCore*>(core_.get());
}

Sequence& Sequence::Append(const Tween& tween) {
    if (core_) timeline()->Append(tween.core());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (core_) timeline()->Join(tween.core());
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    if (core_) timeline()->Insert(at, tween.core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (core_) timeline()->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (core_) timeline()->AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    if (core_) timeline()->InsertCallback(at, std::move(callback));
    return *this;
}

}  // namespace platform
