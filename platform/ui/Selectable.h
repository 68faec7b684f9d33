#pragma once

#include "platform/Behaviour.h"
#include "platform/Color.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/TreeRef.h"

namespace platform {

class Graphic;
struct FieldAccessor;

// The tint of a control's target graphic in each of its states.
struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.784f, 0.784f, 0.784f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
};

// Base of the controls: interactable or not (canvas groups above may forbid it), and a state (normal,
// highlighted under the pointer, pressed, selected, disabled) shown by cross-fading its target graphic to
// the state's colour. A press selects it.
class Selectable : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // Interactable itself and allowed by the canvas groups above.
    bool IsInteractable() const;
    Transition transition() const { return transition_; }
    void SetTransition(Transition transition) { transition_ = transition; }
    const ColorBlock& colors() const { return colors_; }
    void SetColors(const ColorBlock& colors);
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    SelectionState currentSelectionState() const;

    // Makes it the event system's selected object.
    void Select();

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Follows changes it was not told of (a canvas group's interactable flag).
    void Update() override;

    static std::vector<FieldAccessor> ObjectTreeFields();

protected:
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }
    void Evaluate(bool instant = false);

private:
    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    TreeRef<Graphic> targetGraphic_;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool hasSelection_ = false;
    SelectionState shown_ = SelectionState::Normal;
};

}  // namespace platform
