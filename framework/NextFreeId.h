#pragma once

#include <climits>
#include <cstdint>

namespace framework {

// The first id after `last` that `taken` does not hold, counting 1 to the largest int and then again from 1,
// so that a long-running counter never overflows. There must be a free id.
template <class Taken>
int NextFreeId(int last, const Taken& taken) {
    std::int64_t candidate = static_cast<std::int64_t>(last) + 1;
    for (;;) {
        if (candidate > INT_MAX || candidate < 1) candidate = 1;
        if (!taken(static_cast<int>(candidate))) return static_cast<int>(candidate);
        ++candidate;
    }
}

}  // namespace framework
