#pragma once

#include <map>

namespace CommonGameModule::Debugger {

// A dictionary of dictionaries: the first key leads to an inner dictionary from the second key to a value.
template <class T1, class T2, class T3>
class MultiKeyDictionary {
public:
    // The inner dictionary of the key, made empty and kept when there is none.
    std::map<T2, T3>& operator[](const T1& key) { return m_Dictionary[key]; }

    // Whether the pair is held; makes nothing.
    bool ContainsKey(const T1& key1, const T2& key2) const {
        auto inner = m_Dictionary.find(key1);
        return inner != m_Dictionary.end() && inner->second.contains(key2);
    }

    void Clear() { m_Dictionary.clear(); }

private:
    std::map<T1, std::map<T2, T3>> m_Dictionary;
};

}  // namespace CommonGameModule::Debugger
