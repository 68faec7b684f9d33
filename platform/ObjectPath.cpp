/*
 * Writes and reads relative paths between transforms of one tree. Between climbs from the start
 * until it meets an ancestor of the target, then names the way down; Resolve walks such a path
 * segment by segment. Segment and Step have to agree on the notation, or stored paths would lead
 * elsewhere.
 */
#include "platform/ObjectPath.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/SceneObject.h"
#include "platform/Transform.h"

namespace platform {
namespace {

// The child must have a parent. Its name is used only if no sibling shares it and Step could not
// misread it: a name that is empty, is "." or "..", starts with '#' or contains '/' gives way to
// the sibling index, such as "#2".
std::string Segment(const Transform& child) {
    const Transform* parent = child.parent();
    const std::string& name = child.gameObject().name();
    const auto& siblings = parent->children();
    const auto same = std::count_if(siblings.begin(), siblings.end(),
                                    [&](const Transform* t) { return t->gameObject().name() == name; });
    if (same == 1 && !name.empty() && name[0] != '#' && name != "." && name != ".." &&
        name.find('/') == std::string::npos)
        return name;
    return "#" + std::to_string(child.GetSiblingIndex());
}

bool IsIndex(const std::string& segment) {
    // A lone "#" or "#a" is no index, and Step looks it up as a name.
    return segment.size() > 1 && segment[0] == '#' &&
           std::all_of(segment.begin() + 1, segment.end(), [](unsigned char c) { return std::isdigit(c); });
}

Transform* Step(Transform* at, const std::string& segment) {
    if (segment.empty() || segment == ".") return at;
    if (segment == "..") return at->parent();
    if (IsIndex(segment)) return at->GetChild(std::stoi(segment.substr(1)));
    for (Transform* child : at->children())
        if (child->gameObject().name() == segment && !child->gameObject().IsDestroying()) return child;
    return nullptr;
}

}  // namespace

std::string ObjectPath::Between(const Transform& from, const Transform& to) {
    if (&from == &to) return ".";
    std::string up;
    const Transform* ancestor = &from;
    // For two siblings B and C this climbs once from B, giving "..", and the way down adds "C":
    // "../C".
    while (ancestor && !to.IsChildOf(*ancestor)) {
        up += up.empty() ? ".." : "/..";
        ancestor = ancestor->parent();
    }
    if (!ancestor) return "";
    std::vector<std::string> down;
    for (const Transform* t = &to; t != ancestor; t = t->parent()) down.push_back(Segment(*t));
    std::string path = up;
    // The way down was gathered from the target upwards, so it is written in reverse.
    for (auto it = down.rbegin(); it != down.rend(); ++it) path += (path.empty() ? "" : "/") + *it;
    return path;
}

Transform* ObjectPath::Resolve(const Transform& from, const std::string& path) {
    if (path.empty()) return nullptr;
    Transform* at = const_cast<Transform*>(&from);
    std::size_t start = 0;
    // The start may equal the length: "a/" ends in an empty segment, which stays where it is. A
    // step that finds nothing makes at null and ends the walk.
    while (at && start <= path.size()) {
        const auto slash = path.find('/', start);
        const std::string segment =
            path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        at = Step(at, segment);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return at;
}

}  // namespace platform
