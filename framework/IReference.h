#pragma once

namespace framework {

// An object the reference pool reuses; Clear puts it back in its freshly made state.
class IReference {
public:
    virtual ~IReference() = default;
    virtual void Clear() = 0;
};

}  // namespace framework
