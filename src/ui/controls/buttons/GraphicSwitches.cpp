#include "ui/controls/buttons/GraphicSwitches.h"

#include "ui/graphics/TImage.h"

namespace vorpel {

void ButtonColorSwitch::Describe(Class<ButtonColorSwitch, ButtonSwitch>& c) {
    c.Field<&ButtonColorSwitch::target>("target", Authored);
    c.Field<&ButtonColorSwitch::normal>("normal", Authored);
    c.Field<&ButtonColorSwitch::down>("down", Authored);
    c.Field<&ButtonColorSwitch::disable>("disable", Authored);
}
VORPEL_REGISTER(ButtonColorSwitch);

void ButtonColorSwitch::Show(Look look) {
    if (target) target->SetColor(Pick(look, normal, down, disable));
}

void ButtonImageSwitch::Describe(Class<ButtonImageSwitch, ButtonSwitch>& c) {
    c.Field<&ButtonImageSwitch::image>("image", Authored);
    c.Field<&ButtonImageSwitch::normal>("normal", Authored);
    c.Field<&ButtonImageSwitch::down>("down", Authored);
    c.Field<&ButtonImageSwitch::disable>("disable", Authored);
}
VORPEL_REGISTER(ButtonImageSwitch);

void ButtonImageSwitch::Awake() {
    if (!down) down = normal;
    if (!disable) disable = normal;
    ButtonSwitch::Awake();
}

void ButtonImageSwitch::Show(Look look) {
    const Ref<Sprite>& sprite = Pick(look, normal, down, disable);
    if (image && sprite) image->SetSprite(sprite);
}

} // namespace vorpel
