/*
 * Clones a template dot into a row of shrinking dots and lays them along a ballistic arc. Start
 * hides the shared parent and fills m_dotsList; from then on UpdateDots just moves the dots in
 * that list, while Show and Hide switch the parent, so all dots appear and vanish together.
 */
#include "game/Trajectory.h"

#include <glm/geometric.hpp>

#include "platform/ComponentRegistry.h"
#include "platform/Instantiate.h"
#include "platform/SceneObject.h"
#include "platform/physics/Physics2D.h"

namespace game {
namespace {

// The bool exists so that the registration runs during static initialisation; its value is not
// read.
[[maybe_unused]] const bool registered = platform::RegisterComponent<Trajectory, platform::Behaviour>(
    "game.Trajectory", Trajectory::ObjectTreeFields());

}  // namespace

std::vector<platform::FieldAccessor> Trajectory::ObjectTreeFields() {
    using platform::MemberField;
    return {QUELLMOOR_TREE_REF(Trajectory, m_dotObj, dot_),
            QUELLMOOR_TREE_REF(Trajectory, m_dotsParent, parent_),
            MemberField<Trajectory>("m_dotsNum", &Trajectory::m_dotsNum),
            MemberField<Trajectory>("m_dotSpacing", &Trajectory::m_dotSpacing),
            MemberField<Trajectory>("m_dotMinScale", &Trajectory::m_dotMinScale),
            MemberField<Trajectory>("m_dotMaxScale", &Trajectory::m_dotMaxScale)};
}

void Trajectory::Start() {
    Hide();
    PrepareDots();
}

void Trajectory::PrepareDots() {
    platform::Transform* dot = m_dotObj();
    if (!dot) return;
    dot->SetLocalScale(glm::vec3(m_dotMaxScale));
    float scale = m_dotMaxScale;
    // With 20 dots and a largest scale of 1, each step takes off 0.05, so the first dots measure
    // 1.0, 0.95 and 0.9.
    const float shrink = m_dotMaxScale / static_cast<float>(m_dotsNum);
    for (int i = 0; i < m_dotsNum; ++i) {
        platform::SceneObject* copy = platform::Instantiate(dot->gameObject(), m_dotsParent());
        copy->transform().SetLocalScale(glm::vec3(scale));
        if (scale > m_dotMinScale) scale -= shrink;
        m_dotsList.emplace_back(&copy->transform());
    }
}

void Trajectory::UpdateDots(const glm::vec2& birdPos, const glm::vec2& pushSpeed) {
    // Just the strength of gravity is used; its direction is taken as straight down.
    const float g = glm::length(platform::Physics2D::gravity);
    // The first dot lies one spacing ahead of the bird, not on it.
    float tau = m_dotSpacing;
    for (const auto& dot : m_dotsList) {
        if (dot)
            dot->SetPosition(
                {birdPos.x + pushSpeed.x * tau, birdPos.y + pushSpeed.y * tau - 0.5f * g * tau * tau, 0.0f});
        // Time also advances past a dot that is gone, so the others keep their places on the arc.
        tau += m_dotSpacing;
    }
}

void Trajectory::Show() {
    if (platform::Transform* parent = m_dotsParent()) parent->gameObject().SetActive(true);
}

void Trajectory::Hide() {
    if (platform::Transform* parent = m_dotsParent()) parent->gameObject().SetActive(false);
}

}  // namespace game
