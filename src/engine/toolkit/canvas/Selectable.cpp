#include "engine/toolkit/canvas/Selectable.h"

#include "engine/animation/Animator.h"
#include "engine/toolkit/canvas/CanvasGroup.h"
#include "engine/toolkit/canvas/EventSystem.h"
#include "engine/toolkit/canvas/UIImage.h"

namespace vorpel {

void Describe(Class<Transition>& c) {
    c.Constant("None", Transition::None);
    c.Constant("ColorTint", Transition::ColorTint);
    c.Constant("SpriteSwap", Transition::SpriteSwap);
    c.Constant("Animation", Transition::Animation);
}
VORPEL_REGISTER_TOOLKIT(Transition);

void ColorBlock::Describe(Class<ColorBlock>& c) {
    c.Field<&ColorBlock::normalColor>("normalColor", Authored | Scripted);
    c.Field<&ColorBlock::highlightedColor>("highlightedColor", Authored | Scripted);
    c.Field<&ColorBlock::pressedColor>("pressedColor", Authored | Scripted);
    c.Field<&ColorBlock::disabledColor>("disabledColor", Authored | Scripted);
}

void SpriteState::Describe(Class<SpriteState>& c) {
    c.Field<&SpriteState::highlightedSprite>("highlightedSprite", Authored | Scripted);
    c.Field<&SpriteState::pressedSprite>("pressedSprite", Authored | Scripted);
    c.Field<&SpriteState::disabledSprite>("disabledSprite", Authored | Scripted);
}

void Selectable::Describe(Class<Selectable, UIBehaviour>& c) {
    c.Property<&Selectable::Interactable, &Selectable::SetInteractable>("interactable", Authored | Scripted);
    DescribeLook<&Selectable::transition>(c, "transition");
    DescribeLook<&Selectable::targetGraphic>(c, "targetGraphic");
    DescribeLook<&Selectable::colors>(c, "colors");
    DescribeLook<&Selectable::spriteState>(c, "spriteState");
    c.Method<&Selectable::IsInteractable>("IsInteractable");
    c.Method<&Selectable::Select>("Select");
    c.Method<&Selectable::OnPointerEnter>("OnPointerEnter");
    c.Method<&Selectable::OnPointerExit>("OnPointerExit");
    c.Method<&Selectable::OnPointerDown>("OnPointerDown");
    c.Method<&Selectable::OnPointerUp>("OnPointerUp");
}
VORPEL_REGISTER_TOOLKIT(Selectable);

template <auto field>
void Selectable::DescribeLook(Class<Selectable, UIBehaviour>& c, std::string_view name) {
    using Setting = std::remove_cvref_t<decltype(std::declval<Selectable&>().*field)>;
    c.Property(
        name, [](Selectable& self) { return self.*field; },
        [](Selectable& self, const Setting& value) {
            if (self.IsActiveAndEnabled()) self.ClearLook();
            self.*field = value;
            self.ShowState();
        },
        Authored | Scripted);
}

void Selectable::SetInteractable(bool value) {
    if (std::exchange(interactable, value) == value) return;
    if (!interactable) DropFocus();
    ShowState();
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::Select() {
    EventSystem::Select(&gameObject());
}

void Selectable::DropFocus() {
    if (EventSystem::Selected() == &gameObject()) EventSystem::Select(nullptr);
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
}

void Selectable::OnDisable() {
    isHovered = false;
    isPressed = false;
    ClearLook();
    DropFocus();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    isHovered = true;
    ShowState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    isHovered = false;
    ShowState();
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (TakesInput()) Select();
    isPressed = true;
    ShowState();
}

void Selectable::OnPointerUp(PointerEventData&) {
    isPressed = false;
    ShowState();
}

void Selectable::ShowState() {
    if (!IsActiveAndEnabled()) return;
    if (!IsInteractable()) {
        Show(State::Disabled, colors.disabledColor, spriteState.disabledSprite);
    } else if (isHovered && isPressed) {
        Show(State::Pressed, colors.pressedColor, spriteState.pressedSprite);
    } else if (isHovered) {
        Show(State::Highlighted, colors.highlightedColor, spriteState.highlightedSprite);
    } else {
        Show(State::Normal, colors.normalColor, nullptr);
    }
}

void Selectable::ClearLook() {
    Show(State::Normal, Color::white, nullptr);
}

void Selectable::Show(State state, const Color& tint, const Ref<Sprite>& sprite) {
    if (transition == Transition::ColorTint && targetGraphic) {
        targetGraphic->SetTint(tint);
    } else if (transition == Transition::SpriteSwap) {
        if (auto* image = targetGraphic.As<UIImage>()) image->SetOverrideSprite(sprite);
    } else if (transition == Transition::Animation) {
        auto* animator = gameObject().GetComponent<Animator>();
        if (animator && animator->Controller() && animator->Controller()->parameters.contains("state")) {
            animator->SetInteger("state", static_cast<int>(state));
        }
    }
}

} // namespace vorpel
