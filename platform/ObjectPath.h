#pragma once

#include <string>

namespace platform {

class Transform;

// Paths from one object to another in the same tree, the form in which object trees keep references
// between their objects: segments separated by '/', ".." for the parent, "." for the object itself, a
// child's name, or "#n" for the n-th child where siblings share the name. The empty path is no object.
class ObjectPath {
public:
    // The empty path when the two are in different trees.
    static std::string Between(const Transform& from, const Transform& to);
    // Null when the path is empty or leads nowhere.
    static Transform* Resolve(const Transform& from, const std::string& path);
};

}  // namespace platform
