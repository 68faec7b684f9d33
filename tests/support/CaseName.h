#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace testing_support {

// A test name from a case's text: letters and digits kept, every other run of characters one '_', then the
// case's index, so that cases whose texts differ only in other characters stay apart.
std::string CaseName(std::string_view text, std::size_t index);

// The name generator of a table whose cases print readably: each case named after its printed text.
struct PrintedCaseName {
    template <class Param>
    std::string operator()(const testing::TestParamInfo<Param>& info) const {
        return CaseName(testing::PrintToString(info.param), info.index);
    }
};

}  // namespace testing_support
