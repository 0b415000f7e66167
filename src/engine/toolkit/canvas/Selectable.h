#pragma once

#include "engine/render/Sprite.h"
#include "engine/toolkit/base/EventHandlers.h"
#include "engine/toolkit/canvas/Graphic.h"

namespace vorpel {

/// How a control shows its state.
enum class Transition {
    None,
    ColorTint,  ///< By tinting the target graphic.
    SpriteSwap, ///< By overriding the sprite of the target image.
    Animation,  ///< By its animator's integer "state": 0 normal, 1 highlighted, 2 pressed, 3 disabled.
};

struct ColorBlock {
    static void Describe(Class<ColorBlock>& c);

    Color normalColor = Color::white;
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

struct SpriteState {
    static void Describe(Class<SpriteState>& c);

    Ref<Sprite> highlightedSprite;
    Ref<Sprite> pressedSprite;
    Ref<Sprite> disabledSprite;
};

/// The base of the controls: it can be hovered, pressed, focused and locked, and shows which.
class Selectable : public UIBehaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler {
public:
    static void Describe(Class<Selectable, UIBehaviour>& c);

    /// Its own switch.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);

    /// Its own switch and those of the canvas groups above it.
    bool IsInteractable() const;

    /// Takes the focus.
    void Select();

    /// Shows the state again, after a change to what decides it.
    void ShowState();

    void Awake() override;
    void OnEnable() override { ShowState(); }
    void OnDisable() override;
    void OnTransformParentChanged() override { ShowState(); }
    void OnValidate() override { ShowState(); }

    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;

    Transition transition = Transition::ColorTint;
    Ref<Graphic> targetGraphic; ///< When none is set as it wakes, the graphic on its own object.
    ColorBlock colors;
    SpriteState spriteState;

protected:
    /// Whether the player can work it now.
    bool TakesInput() const { return IsActiveAndEnabled() && IsInteractable(); }

private:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    template <auto field>
    static MemberOptions DescribeLook(Class<Selectable, UIBehaviour>& c, std::string_view name);

    void Show(State state, const Color& tint, const Ref<Sprite>& sprite);
    void ClearLook();
    void DropFocus();

    bool interactable = true;
    bool isHovered = false;
    bool isPressed = false;
};

} // namespace vorpel
