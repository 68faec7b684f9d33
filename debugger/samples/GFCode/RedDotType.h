#pragma once

namespace GFCode {

// The kinds of red dot of the red-dot demo.
enum class RedDotType : int {
    None = 0,
    Text_test1 = 1,
    Text_test2 = 2,
};

}  // namespace GFCode
