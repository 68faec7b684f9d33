/*
 * Gives the test components their string names, by which scene JSON asks for them, and holds the
 * journal that their hooks share.
 */
#include "tests/platform/SceneTestComponents.h"

namespace scenetest {

std::vector<std::string>& Journal() {
    // Created on first use, and every caller gets the same list.
    static std::vector<std::string> journal;
    return journal;
}

void Recorder::Awake() {
    // Counts transforms from the root down, one per object, with inactive objects included.
    treeSizeAtAwake = static_cast<int>(
        transform().root()->gameObject().GetComponentsInChildren<platform::Transform>(true).size());
    Journal().push_back("Awake " + label);
}

}  // namespace scenetest

// The third argument is each class's direct base.
QUELLMOOR_COMPONENT("Tests.Recorder", scenetest::Recorder, platform::Behaviour)
QUELLMOOR_COMPONENT("Tests.Mover", scenetest::Mover, platform::Behaviour)
QUELLMOOR_COMPONENT("Tests.FastMover", scenetest::FastMover, scenetest::Mover)
QUELLMOOR_COMPONENT("Tests.PlainMover", scenetest::PlainMover, scenetest::Mover)
QUELLMOOR_COMPONENT("Tests.Marker", scenetest::Marker, platform::Component)
QUELLMOOR_COMPONENT("Tests.Counted", scenetest::Counted, platform::Component)
QUELLMOOR_COMPONENT("Tests.Exploding", scenetest::Exploding, platform::Component)
QUELLMOOR_COMPONENT("Tests.AbstractPart", scenetest::AbstractPart, platform::Behaviour)
QUELLMOOR_COMPONENT("Tests.Panel", scenetest::Panel, platform::Transform)
