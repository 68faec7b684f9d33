#pragma once

#include <algorithm>
#include <list>
#include <span>
#include <stdexcept>

#include "framework/GameFrameworkException.h"

namespace framework {

// A doubly linked list that keeps removed nodes in a cache and reuses them for later additions. A node is an
// iterator; end() stands for "no node". Main thread only.
template <class T>
class GameFrameworkLinkedList {
public:
    using Node = typename std::list<T>::iterator;
    using ConstNode = typename std::list<T>::const_iterator;

    int Count() const { return static_cast<int>(list_.size()); }
    int CachedNodeCount() const { return static_cast<int>(cache_.size()); }
    bool IsReadOnly() const { return false; }

    // end() when the list is empty.
    Node First() { return list_.begin(); }
    Node Last() { return list_.empty() ? list_.end() : std::prev(list_.end()); }

    Node AddFirst(const T& value) { return Insert(list_.begin(), value); }
    Node AddLast(const T& value) { return Insert(list_.end(), value); }
    Node AddBefore(Node node, const T& value) { return Insert(node, value); }
    Node AddAfter(Node node, const T& value) { return Insert(std::next(node), value); }

    bool Contains(const T& value) const {
        return std::find(list_.begin(), list_.end(), value) != list_.end();
    }
    Node Find(const T& value) { return std::find(list_.begin(), list_.end(), value); }
    Node FindLast(const T& value) {
        auto found = std::find(list_.rbegin(), list_.rend(), value);
        return found == list_.rend() ? list_.end() : std::prev(found.base());
    }

    // False when the value is not in the list.
    bool Remove(const T& value) {
        Node node = Find(value);
        if (node == list_.end()) return false;
        Remove(node);
        return true;
    }
    void Remove(Node node) { cache_.splice(cache_.end(), list_, node); }
    void RemoveFirst() {
        if (list_.empty()) throw GameFrameworkException("First is invalid.");
        Remove(list_.begin());
    }
    void RemoveLast() {
        if (list_.empty()) throw GameFrameworkException("Last is invalid.");
        Remove(std::prev(list_.end()));
    }

    // Every node goes into the cache.
    void Clear() { cache_.splice(cache_.end(), list_); }
    void ClearCachedNodes() { cache_.clear(); }

    void CopyTo(std::span<T> array, int index) const {
        if (index < 0 || static_cast<std::size_t>(index) + list_.size() > array.size()) {
            throw std::out_of_range("The array is too small to copy the list into at this index.");
        }
        std::copy(list_.begin(), list_.end(), array.begin() + index);
    }

    Node begin() { return list_.begin(); }
    Node end() { return list_.end(); }
    ConstNode begin() const { return list_.begin(); }
    ConstNode end() const { return list_.end(); }

private:
    Node Insert(Node position, const T& value) {
        if (cache_.empty()) return list_.insert(position, value);
        Node node = cache_.begin();
        *node = value;
        list_.splice(position, cache_, node);
        return node;
    }

    std::list<T> list_;
    std::list<T> cache_;  // first in, first out
};

}  // namespace framework
