#pragma once

#include "engine/base/Color.h"
#include "ui/controls/buttons/ButtonSwitch.h"

namespace vorpel {

class Graphic;
class Sprite;
class TImage;

/// Switches the colour of a graphic.
class ButtonColorSwitch final : public ButtonSwitch {
public:
    static void Describe(Class<ButtonColorSwitch, ButtonSwitch>& c);

    Ref<Graphic> target;
    Color normal{0, 0, 0, 0};
    Color down = Color::white;
    Color disable = Color::white;

private:
    void Show(Look look) override;
};

/// Switches the sprite of an image. `normal` stands in for the sprites that are not set as it wakes.
class ButtonImageSwitch final : public ButtonSwitch {
public:
    static void Describe(Class<ButtonImageSwitch, ButtonSwitch>& c);

    void Awake() override;

    Ref<TImage> image;
    Ref<Sprite> normal;
    Ref<Sprite> down;
    Ref<Sprite> disable;

private:
    void Show(Look look) override;
};

} // namespace vorpel
