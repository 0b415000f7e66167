#include "ui/controls/layout/NotchSafeArea.h"

#include "engine/device/Screen.h"
#include "engine/toolkit/canvas/Canvas.h"
#include "engine/world/Required.h"

namespace vorpel {

void SafeAreaAdapter::Describe(Class<SafeAreaAdapter, UIBehaviour>& c) {
    c.Field<&SafeAreaAdapter::margin>("margin", Authored | Scripted);
}
VORPEL_REGISTER(NotchSafeArea);
VORPEL_REGISTER(NotchSafeAreaFullSize);

Vector4 SafeAreaAdapter::MarginOnThisScreen() const {
    return Screen::Height() > 0 && Screen::Width() / Screen::Height() == 1 ? Vector4(0) : margin;
}

void NotchSafeArea::OnEnable() {
    const Vector4 inset = MarginOnThisScreen();
    rectTransform().SetOffsets({inset.w, inset.z}, {-inset.y, -inset.x});
}

void NotchSafeAreaFullSize::OnEnable() {
    const Vector4 inset = MarginOnThisScreen();
    const Canvas& canvas = Required(*this, gameObject().GetComponentInParent<Canvas>(), "Canvas");
    rectTransform().SetSizeDelta(canvas.rectTransform().SizeDelta() - Vector2(inset.w + inset.y, inset.x + inset.z));
}

} // namespace vorpel
