/*
 * Turns the look that `ButtonSwitch::Apply` settles on into a colour or a sprite. Both classes
 * choose among three authored values with `Pick`, which treats a look other than `Down` and
 * `Disable` as normal, and write the result at once without remembering the last look.
 */
#include "ui/controls/buttons/GraphicSwitches.h"

#include "ui/graphics/TImage.h"

namespace vorpel {

void ButtonColorSwitch::Describe(Class<ButtonColorSwitch, ButtonSwitch>& c) {
    c.Doc(
        "Switches the colour of a graphic with the state of the `TButton` on its object: at rest, pressed or locked.");
    c.Field<&ButtonColorSwitch::target>("target", Authored)
        .Doc("The graphic whose colour switches; without one nothing shows.");
    c.Field<&ButtonColorSwitch::normal>("normal", Authored).Doc("The colour at rest; clear by default.");
    c.Field<&ButtonColorSwitch::down>("down", Authored).Doc("The colour while a pointer presses the button.");
    c.Field<&ButtonColorSwitch::disable>("disable", Authored)
        .Doc("The colour while the button is locked, whatever the pointer does.");
}
VORPEL_REGISTER(ButtonColorSwitch);

void ButtonColorSwitch::Show(Look look) {
    if (target) target->SetColor(Pick(look, normal, down, disable));
}

void ButtonImageSwitch::Describe(Class<ButtonImageSwitch, ButtonSwitch>& c) {
    c.Doc("Switches the sprite of an image with the state of the `TButton` on its object: at rest, pressed or locked.");
    c.Field<&ButtonImageSwitch::image>("image", Authored)
        .Doc("The image whose sprite switches with the state of the button; without one nothing shows.");
    c.Field<&ButtonImageSwitch::normal>("normal", Authored)
        .Doc("The sprite at rest; it stands in for `down` and `disable` when they are not set as the switch wakes.");
    c.Field<&ButtonImageSwitch::down>("down", Authored).Doc("The sprite while a pointer presses the button.");
    c.Field<&ButtonImageSwitch::disable>("disable", Authored)
        .Doc("The sprite while the button is locked, whatever the pointer does.");
}
VORPEL_REGISTER(ButtonImageSwitch);

// Fills the gaps before the base wakes, because the base shows a look at once: a button that
// starts locked needs `disable` by then. With only `normal` and `down` set, a locked button shows
// `normal`.
void ButtonImageSwitch::Awake() {
    if (!down) down = normal;
    if (!disable) disable = normal;
    ButtonSwitch::Awake();
}

void ButtonImageSwitch::Show(Look look) {
    const Ref<Sprite>& sprite = Pick(look, normal, down, disable);
    // An unset sprite leaves the image as it is.
    if (image && sprite) image->SetSprite(sprite);
}

} // namespace vorpel
