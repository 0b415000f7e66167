/*
 * Keeps rectangles clear of the screen's edges by a margin that the base chooses and the two
 * subclasses apply as they are enabled. A margin of zero is still written, so the rectangle's
 * earlier offsets or size are replaced in either case. The screen's shape is read at that moment,
 * so a later change of it shows at the next enabling.
 */
#include "ui/controls/layout/NotchSafeArea.h"

#include "engine/device/Screen.h"
#include "engine/toolkit/canvas/Canvas.h"
#include "engine/world/Required.h"

namespace vorpel {

void SafeAreaAdapter::Describe(Class<SafeAreaAdapter, UIBehaviour>& c) {
    c.Field<&SafeAreaAdapter::margin>("margin", Authored | Scripted)
        .Doc(
            "The margins in canvas units, as top, right, bottom and left; none are kept on a screen from one to under "
            "two heights wide.");
}

void NotchSafeArea::Describe(Class<NotchSafeArea, SafeAreaAdapter>& c) {
    c.Doc(
        "Insets its rectangle from its anchors by `margin` whenever it is enabled, but not on a screen from one to "
        "under two heights wide.");
}
VORPEL_REGISTER(NotchSafeArea);

void NotchSafeAreaFullSize::Describe(Class<NotchSafeAreaFullSize, SafeAreaAdapter>& c) {
    c.Doc(
        "Takes the size of its canvas less `margin` whenever it is enabled; on a screen from one to under two heights "
        "wide, the whole size.");
}
VORPEL_REGISTER(NotchSafeAreaFullSize);

Vector4 SafeAreaAdapter::MarginOnThisScreen() const {
    // The division drops the fraction: 1920 by 1080 gives 1 and no margin, while 2400 by 1080
    // gives 2 and 1080 by 1920 gives 0, which both keep it. The height is tested first to avoid
    // dividing by zero.
    return Screen::Height() > 0 && Screen::Width() / Screen::Height() == 1 ? Vector4(0) : margin;
}

void NotchSafeArea::OnEnable() {
    const Vector4 inset = MarginOnThisScreen();
    // The vector runs top, right, bottom, left, so `w` and `z` form the lower left corner. The
    // upper right is negated to point inwards: the default margin gives (60, 0) and (-60, 0).
    rectTransform().SetOffsets({inset.w, inset.z}, {-inset.y, -inset.x});
}

void NotchSafeAreaFullSize::OnEnable() {
    const Vector4 inset = MarginOnThisScreen();
    const Canvas& canvas = Required(*this, gameObject().GetComponentInParent<Canvas>(), "Canvas");
    rectTransform().SetSizeDelta(canvas.rectTransform().SizeDelta() - Vector2(inset.w + inset.y, inset.x + inset.z));
}

} // namespace vorpel
