/*
 * Tracks pointer, press and selection flags from UI events, derives one visible state from them
 * and fades a target graphic to that state's colour. The event handlers change a flag and then
 * call Evaluate, which works out the state afresh and remembers it in shown_. Update compares the
 * remembered state with the current one to catch changes that come without an event. Selection
 * itself belongs to the EventSystem; this class asks for it and records the answer in OnSelect and
 * OnDeselect.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventData.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UIFields.h"

namespace platform {

QUELLMOOR_JSON_ENUM(Selectable::Transition, {{Selectable::Transition::None, "None"},
                                             {Selectable::Transition::ColorTint, "ColorTint"}})

namespace {

Color Scaled(const Color& c, float m) {
    return {c.r * m, c.g * m, c.b * m, c.a * m};
}

}  // namespace

void Selectable::SetInteractable(bool value) {
    if (value == interactable_) return;
    interactable_ = value;
    // An object that can no longer be used gives up the selection, but only if it holds it, so
    // another object's selection is not cleared.
    if (!interactable_) {
        EventSystem* system = EventSystem::current();
        if (system && system->currentSelectedGameObject() == &gameObject())
            system->SetSelectedGameObject(nullptr);
    }
    Evaluate();
}

Graphic* Selectable::targetGraphic() const {
    return targetGraphic_.get(*this);
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_.Set(graphic);
}

// The groups are asked on every call, so a change in a CanvasGroup counts without this object
// being told.
bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::GroupsAllowInteraction(transform());
}

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    Evaluate();
}

// The order of the tests is the priority: a selected button held down shows Pressed, and one that
// is selected with the pointer over it shows Selected, not Highlighted.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Evaluate(bool instant) {
    // Stored before the early returns, so that Update does not find a difference again every frame
    // when there is nothing to tint.
    shown_ = currentSelectionState();
    if (transition_ != Transition::ColorTint || !isActiveAndEnabled()) return;
    Graphic* graphic = targetGraphic();
    if (!graphic) return;
    const Color* tint = &colors_.normalColor;
    switch (shown_) {
        case SelectionState::Normal:
            tint = &colors_.normalColor;
            break;
        case SelectionState::Highlighted:
            tint = &colors_.highlightedColor;
            break;
        case SelectionState::Pressed:
            tint = &colors_.pressedColor;
            break;
        case SelectionState::Selected:
            tint = &colors_.selectedColor;
            break;
        case SelectionState::Disabled:
            tint = &colors_.disabledColor;
            break;
    }
    graphic->CrossFadeColor(Scaled(*tint, colors_.colorMultiplier), instant ? 0.0f : colors_.fadeDuration,
                            true, true);
}

void Selectable::Select() {
    // Skipped while a selection change is under way, so a handler of that change cannot start
    // another one.
    if (EventSystem* system = EventSystem::current(); system && !system->alreadySelecting())
        system->SetSelectedGameObject(&gameObject());
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    Evaluate();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    Evaluate();
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    // Selecting comes first, so an Evaluate caused by it does not yet see the press; the one below
    // then shows Pressed. The flag is set even when not interactable, so the press shows if
    // interaction is allowed while the button is held.
    if (IsInteractable() && eventData.eventSystem())
        eventData.eventSystem()->SetSelectedGameObject(&gameObject(), eventData);
    pointerDown_ = true;
    Evaluate();
}

// Having been selected by the press, the object usually goes to Selected here rather than back to
// Normal.
void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    pointerDown_ = false;
    Evaluate();
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    Evaluate();
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    Evaluate();
}

void Selectable::Awake() {
    // Falls back to a Graphic on the same object only when no target is set at all. A path that
    // does not resolve yet is kept, not overwritten.
    if (!targetGraphic_.get(*this) && targetGraphic_.Path(*this).empty())
        targetGraphic_.Set(GetComponent<Graphic>());
}

void Selectable::OnEnable() {
    pointerDown_ = false;
    // Instant, so the object appears in its state colour without a fade.
    Evaluate(true);
}

void Selectable::OnDisable() {
    // All flags are dropped together, so a hover, press or selection from before does not show
    // when the object is enabled again.
    pointerInside_ = pointerDown_ = hasSelection_ = false;
    shown_ = SelectionState::Normal;
    // Removes the tint by going to white at once, rather than to normalColor, which may itself be
    // a tint.
    if (Graphic* graphic = targetGraphic(); graphic && transition_ == Transition::ColorTint)
        graphic->CrossFadeColor(Color::White(), 0.0f, true, true);
}

void Selectable::Update() {
    // For example, a CanvasGroup above that stops interaction turns the state to Disabled here.
    if (currentSelectionState() != shown_) Evaluate();
}

std::vector<FieldAccessor> Selectable::ObjectTreeFields() {
    auto colour = [](const char* name, Color ColorBlock::*member) {
        return PropertyField<Color, Selectable>(
            name, [member](const Selectable& s) { return s.colors_.*member; },
            [member](Selectable& s, const Color& c) {
                // Changes one colour in a copy and hands the whole block to SetColors, so the
                // graphic is re-tinted at once. fadeDuration below is written directly, as it
                // matters only to the next fade.
                ColorBlock block = s.colors_;
                block.*member = c;
                s.SetColors(block);
            });
    };
    return {QUELLMOOR_PROPERTY(Selectable, bool, interactable, SetInteractable),
            QUELLMOOR_PROPERTY(Selectable, Transition, transition, SetTransition),
            colour("normalColor", &ColorBlock::normalColor),
            colour("highlightedColor", &ColorBlock::highlightedColor),
            colour("pressedColor", &ColorBlock::pressedColor),
            colour("selectedColor", &ColorBlock::selectedColor),
            colour("disabledColor", &ColorBlock::disabledColor),
            PropertyField<float, Selectable>(
                "fadeDuration", [](const Selectable& s) { return s.colors_.fadeDuration; },
                [](Selectable& s, float v) { s.colors_.fadeDuration = v; }),
            QUELLMOOR_TREE_REF(Selectable, targetGraphic, targetGraphic_)};
}

}  // namespace platform

QUELLMOOR_UI_COMPONENT("Platform.Selectable", platform::Selectable, platform::Behaviour)
