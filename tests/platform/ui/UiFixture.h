#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/Rect.h"
#include "platform/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIScreen.h"
#include "tests/support/HeadlessWorld.h"

namespace uitest {

// A fresh world with a 720 x 1280 screen and helpers to build rect-transform trees.
class UiFixture : public testing_support::HeadlessWorld {
protected:
    void SetUp() override;
    void TearDown() override;

    // An overlay canvas over the whole screen.
    platform::Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0);
    // A child with a rect transform: anchors, pivot, anchored position and size.
    platform::RectTransform* MakeRect(const std::string& name, platform::Transform* parent,
                                      glm::vec2 anchorMin = glm::vec2(0.5f),
                                      glm::vec2 anchorMax = glm::vec2(0.5f),
                                      glm::vec2 size = glm::vec2(100.0f),
                                      glm::vec2 position = glm::vec2(0.0f),
                                      glm::vec2 pivot = glm::vec2(0.5f));
    // The rectangle's world extent (bottom-left corner and size), assuming no rotation.
    static platform::Rect WorldRect(const platform::RectTransform& rect);
};

}  // namespace uitest
