/*
 * Derives one of four looks from the switches, the hover and the press, and shows it by tint,
 * sprite or animator. Pointer events and setters only change flags or settings and then call
 * ShowState, which picks the state and passes it to Show. ClearLook goes to Show directly, to undo
 * the look when the control is disabled or before a setting that shaped it is replaced. Subclasses
 * ask TakesInput before they act on a click.
 */
#include "engine/toolkit/canvas/Selectable.h"

#include "engine/animation/Animator.h"
#include "engine/toolkit/canvas/CanvasGroup.h"
#include "engine/toolkit/canvas/EventSystem.h"
#include "engine/toolkit/canvas/UIImage.h"

namespace vorpel {

void Describe(Class<Transition>& c) {
    c.Doc("How a control shows whether it is normal, highlighted, pressed or disabled.");
    c.Constant("None", Transition::None).Doc("It shows nothing of its state.");
    c.Constant("ColorTint", Transition::ColorTint)
        .Doc("Multiplies the target graphic's finished mesh by the colour of `colors` for the state.");
    c.Constant("SpriteSwap", Transition::SpriteSwap)
        .Doc("Overrides the target image's sprite by that of `spriteState` for the state; normal shows its own.");
    c.Constant("Animation", Transition::Animation)
        .Doc(
            "Sets its animator's integer \"state\", where it has one: 0 normal, 1 highlighted, 2 pressed, 3 disabled.");
}
VORPEL_REGISTER_TOOLKIT(Transition);

void ColorBlock::Describe(Class<ColorBlock>& c) {
    c.Doc("The tints of a control's four states; it crosses as a table of its fields, so assign the whole.");
    c.Field<&ColorBlock::normalColor>("normalColor", Authored | Scripted)
        .Doc("The tint when it is neither hovered nor pressed; white by default.");
    c.Field<&ColorBlock::highlightedColor>("highlightedColor", Authored | Scripted)
        .Doc("The tint while a pointer is over it; 0.96 grey by default.");
    c.Field<&ColorBlock::pressedColor>("pressedColor", Authored | Scripted)
        .Doc("The tint while it is pressed and the pointer is still over it; 0.78 grey by default.");
    c.Field<&ColorBlock::disabledColor>("disabledColor", Authored | Scripted)
        .Doc("The tint while it is not interactable; 0.78 grey at half alpha by default.");
}

void SpriteState::Describe(Class<SpriteState>& c) {
    c.Doc("The sprites that a control with a sprite swap shows in its states; it crosses as a table of its fields.");
    c.Field<&SpriteState::highlightedSprite>("highlightedSprite", Authored | Scripted)
        .Doc("Shown while a pointer is over it; nil shows the image's own sprite.");
    c.Field<&SpriteState::pressedSprite>("pressedSprite", Authored | Scripted)
        .Doc("Shown while it is pressed and the pointer is still over it; nil shows the image's own.");
    c.Field<&SpriteState::disabledSprite>("disabledSprite", Authored | Scripted)
        .Doc("Shown while it is not interactable; nil shows the image's own sprite.");
}

void Selectable::Describe(Class<Selectable, UIBehaviour>& c) {
    c.Doc(
        "The base of the controls: it can be hovered, pressed, focused and locked, and shows which by its "
        "`transition`.");
    c.Property<&Selectable::Interactable, &Selectable::SetInteractable>("interactable", Authored | Scripted)
        .Doc("Its own switch; false drops its focus and shows it disabled. Canvas groups above may lock it too.");
    // The four settings of the look go through DescribeLook, so that a script's assignment appears
    // at once and leaves no trace of the old setting.
    DescribeLook<&Selectable::transition>(c, "transition")
        .Doc("How it shows its state, a `Transition`; tint by default.");
    DescribeLook<&Selectable::targetGraphic>(c, "targetGraphic")
        .Doc("The graphic it tints or whose sprite it swaps; unset as it wakes, the graphic on its own object.");
    DescribeLook<&Selectable::colors>(c, "colors")
        .Doc("The tints of its states, a `ColorBlock`; assigning shows the present state in the new ones.");
    DescribeLook<&Selectable::spriteState>(c, "spriteState")
        .Doc("The sprites of its states, a `SpriteState`, for a sprite swap.");
    c.Method<&Selectable::IsInteractable>("IsInteractable")
        .Doc("True when its own switch and every enabled canvas group on its object and above allow it.");
    c.Method<&Selectable::Select>("Select").Doc("Gives its object the focus of the event system.");
    c.Method<&Selectable::OnPointerEnter>("OnPointerEnter")
        .Doc("event", "Shows it hovered, as a pointer coming over it does.");
    c.Method<&Selectable::OnPointerExit>("OnPointerExit")
        .Doc("event", "Shows it no longer hovered, as a pointer leaving it does.");
    c.Method<&Selectable::OnPointerDown>("OnPointerDown")
        .Doc("event", "Takes the focus if it is interactable, and shows it pressed while it is hovered.");
    c.Method<&Selectable::OnPointerUp>("OnPointerUp").Doc("event", "Ends the press, as the pointer's release does.");
}
VORPEL_REGISTER_TOOLKIT(Selectable);

template <auto field>
MemberOptions Selectable::DescribeLook(Class<Selectable, UIBehaviour>& c, std::string_view name) {
    using Setting = std::remove_cvref_t<decltype(std::declval<Selectable&>().*field)>;
    // Reads and writes the field given as the template argument, with the redrawing wrapped around
    // the write.
    return c.Property(
        name, [](Selectable& self) { return self.*field; },
        [](Selectable& self, const Setting& value) {
            // The old look must go while the old setting still says where it is. When
            // `targetGraphic` changes from A to B on a highlighted control, A gets its white tint
            // back first, and then B gets the highlight. A disabled control was already cleared by
            // OnDisable.
            if (self.IsActiveAndEnabled()) self.ClearLook();
            self.*field = value;
            self.ShowState();
        },
        Authored | Scripted);
}

void Selectable::SetInteractable(bool value) {
    // Assigning the same value again neither drops the focus nor shows anything.
    if (std::exchange(interactable, value) == value) return;
    if (!interactable) DropFocus();
    ShowState();
}

bool Selectable::IsInteractable() const {
    // A control whose own switch is on can still be locked by a group, so code that reacts to
    // input should ask this and not Interactable.
    return interactable && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::Select() {
    EventSystem::Select(&gameObject());
}

void Selectable::DropFocus() {
    // Gives up the focus only if this object holds it, so disabling one control does not take it
    // from another.
    if (EventSystem::Selected() == &gameObject()) EventSystem::Select(nullptr);
}

void Selectable::Awake() {
    // A graphic that was set beforehand stays.
    if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
}

void Selectable::OnDisable() {
    // The flags are forgotten, so that enabling it again does not show a hover or a press from
    // before.
    isHovered = false;
    isPressed = false;
    // ShowState would do nothing here if the control already counts as inactive, so the look is
    // cleared directly.
    ClearLook();
    DropFocus();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    isHovered = true;
    ShowState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    // The press is kept: leaving a held control shows it normal, and coming back shows it pressed
    // again.
    isHovered = false;
    ShowState();
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (TakesInput()) Select();
    // Noted even when the control is locked. ShowState puts the lock first, so it still looks
    // disabled, but if it is unlocked and shown again while held and hovered, it appears pressed.
    isPressed = true;
    ShowState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    isPressed = false;
    ShowState();
}

void Selectable::ShowState() {
    if (!IsActiveAndEnabled()) return;
    // The order decides: a lock beats hover and press, and a press counts only together with a
    // hover. Held with the pointer elsewhere, the control falls through to normal.
    if (!IsInteractable()) {
        Show(State::Disabled, colors.disabledColor, spriteState.disabledSprite);
    } else if (isHovered && isPressed) {
        Show(State::Pressed, colors.pressedColor, spriteState.pressedSprite);
    } else if (isHovered) {
        Show(State::Highlighted, colors.highlightedColor, spriteState.highlightedSprite);
    } else {
        // No override sprite, so the image shows its own.
        Show(State::Normal, colors.normalColor, nullptr);
    }
}

void Selectable::ClearLook() {
    // White leaves the graphic's colours as they are, whereas `normalColor` may tint them. Under
    // an animation this sets state 0.
    Show(State::Normal, Color::white, nullptr);
}

// Takes the state in all three forms, of which the transition uses one: the tint, the sprite or
// the number. With None nothing happens.
void Selectable::Show(State state, const Color& tint, const Ref<Sprite>& sprite) {
    if (transition == Transition::ColorTint && targetGraphic) {
        targetGraphic->SetTint(tint);
    } else if (transition == Transition::SpriteSwap) {
        // Any other kind of graphic has no sprite to swap and is left alone.
        if (auto* image = targetGraphic.As<UIImage>()) image->SetOverrideSprite(sprite);
    } else if (transition == Transition::Animation) {
        auto* animator = gameObject().GetComponent<Animator>();
        // An animator without a controller, or whose controller lacks the parameter, is passed
        // over.
        if (animator && animator->Controller() && animator->Controller()->parameters.contains("state")) {
            // The numbers are the order of the State enum, 0 for Normal to 3 for Disabled.
            // Animator controllers depend on them, so reordering the enum would break those.
            animator->SetInteger("state", static_cast<int>(state));
        }
    }
}

} // namespace vorpel
