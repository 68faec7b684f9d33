#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace app_tests {

// The log file's entries: "[Type] text", a framework line's filter line dropped.
std::vector<std::string> Entries(const std::string& path);

// Whether every fragment appears in a later entry than the one before.
::testing::AssertionResult InOrder(const std::vector<std::string>& entries,
                                   const std::vector<std::string>& fragments);

// The entries that hold the fragment.
int Count(const std::vector<std::string>& entries, const std::string& fragment);

}  // namespace app_tests
