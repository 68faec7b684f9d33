#pragma once

#include <vector>

namespace framework {

class GameHelper {
public:
    // Appends the elements of addList to initialList, in order, and answers initialList.
    template <class T>
    static std::vector<T>& ConcatList(std::vector<T>& initialList, const std::vector<T>& addList) {
        if (&initialList == &addList) {
            const std::vector<T> copy = addList;
            initialList.insert(initialList.end(), copy.begin(), copy.end());
            return initialList;
        }
        initialList.insert(initialList.end(), addList.begin(), addList.end());
        return initialList;
    }
};

}  // namespace framework
