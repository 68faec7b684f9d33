/*
 * Turns a log file into a list of entries that tests can check for order and number; Entries makes
 * the list that InOrder and Count then search.
 */
#include "tests/app/LogEntries.h"

#include <algorithm>
#include <sstream>

#include "tests/support/TempFolder.h"

namespace app_tests {

std::vector<std::string> Entries(const std::string& path) {
    std::vector<std::string> entries;
    std::istringstream in(testing_support::ReadText(path));
    // rfind from position 0 can match only at the start of the line, so this is a prefix test.
    for (std::string line; std::getline(in, line);)
        if (line.rfind("[", 0) == 0) entries.push_back(line);
    return entries;
}

::testing::AssertionResult InOrder(const std::vector<std::string>& entries,
                                   const std::vector<std::string>& fragments) {
    auto at = entries.begin();
    for (const auto& fragment : fragments) {
        at =
            std::find_if(at, entries.end(), [&](const std::string& e) { return e.find(fragment) != e.npos; });
        if (at == entries.end())
            return ::testing::AssertionFailure() << "missing or out of order: " << fragment;
        // Steps past the match, so one entry can't serve two fragments: a fragment listed twice
        // needs two entries.
        ++at;
    }
    return ::testing::AssertionSuccess();
}

// An entry that holds the fragment twice still counts once.
int Count(const std::vector<std::string>& entries, const std::string& fragment) {
    return static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                          [&](const std::string& e) { return e.find(fragment) != e.npos; }));
}

}  // namespace app_tests
