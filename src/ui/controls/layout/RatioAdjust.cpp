/*
 * Fits rectangles to an aspect in two separate ways. The `ParentRatioAdapter` family measures its
 * parent: `UpdateSize` gathers the parent's size and the notch, hands them to the subclass's
 * `FitTo`, which writes a size or a scale, and then lifts the rectangle. `RatioAdjustHeight` and
 * `RatioAdjustScaleSelf` ignore the parent and blend between two authored values by the screen's
 * height over its width. They do so as they wake, so they do not follow a later change of the
 * screen by themselves.
 */
#include "ui/controls/layout/RatioAdjust.h"

#include "engine/world/World.h"
#include "ui/controls/layout/NotchAdjust.h"
#include "ui/controls/layout/ScreenShape.h"

namespace vorpel {
namespace {

/// Of the height added for a notch, the share by which the rectangle also moves up.
constexpr float notchShift = 0.25f;

} // namespace

void ParentRatioAdapter::Describe(Class<ParentRatioAdapter, UIBehaviour>& c) {
    c.Field<&ParentRatioAdapter::supposeRatio>("supposeRatio", Authored)
        .Doc("The aspect to keep, as width and height; a side of 0 keeps the parent's size on both axes.");
}

void ParentRatioAdapter::UpdateSize() {
    // Without a parent, or under one that is no rectangle, there is nothing to measure, and size,
    // scale and position stay as they are.
    const RectTransform* parent = transform().Parent() ? transform().Parent()->AsRect() : nullptr;
    if (!parent) return;
    // The notch counts only while the world is playing, so outside play neither the fit nor the
    // position is altered for it.
    const float notch = *NotchAdjust::isNotch && World::IsPlaying() ? *NotchAdjust::notchWidth : 0;
    FitTo(parent->GetRect().Size(), notch);
    // For a notch of 60 this is 15 units up from the current position; for 0 the position stays
    // the same.
    rectTransform().SetAnchoredPosition(rectTransform().AnchoredPosition() + Vector2(0, notch * notchShift));
}

Vector2 ParentRatioAdapter::KeepingWidth(Vector2 size) const {
    // The width passes through and the height follows: (1080, 1920) in an aspect of 9 by 16 stays
    // (1080, 1920), and in 1 by 1 becomes (1080, 1080). A `supposeRatio.x` of 0 cannot divide, so
    // the given height is used.
    return {size.x, DivideOr(size.x * supposeRatio.y, supposeRatio.x, size.y)};
}

Vector2 ParentRatioAdapter::KeepingHeight(Vector2 size) const {
    // The counterpart of `KeepingWidth`: (1080, 1920) in an aspect of 3 by 4 becomes (1440, 1920).
    // The result may thus be wider than the size passed in.
    return {DivideOr(size.y * supposeRatio.x, supposeRatio.y, size.x), size.y};
}

static void Describe(Class<RatioAdjust::AdjustType>& c) {
    c.Doc("Which side of its parent a `RatioAdjust` keeps.");
    c.Constant("Width", RatioAdjust::AdjustType::Width)
        .Doc("Keeps the parent's width, and takes the height from the aspect.");
    c.Constant("Height", RatioAdjust::AdjustType::Height)
        .Doc("Keeps the parent's height, and takes the width from the aspect.");
}
VORPEL_REGISTER(RatioAdjust::AdjustType);

void RatioAdjust::Describe(Class<RatioAdjust, ParentRatioAdapter>& c) {
    c.Doc(
        "Sizes itself to its parent in the aspect `supposeRatio`, as it wakes and whenever its parent changes; a "
        "notched screen adds `notchWidth` to its height and lifts it by a quarter of that.");
    c.Field<&RatioAdjust::adjustType>("adjustType", Authored)
        .Doc("Which side of the parent the size keeps; the other comes from `supposeRatio`.");
}
VORPEL_REGISTER(RatioAdjust);

void RatioAdjust::FitTo(Vector2 parentSize, float notch) {
    const Vector2 size = adjustType == AdjustType::Height ? KeepingHeight(parentSize) : KeepingWidth(parentSize);
    // The notch is added after the aspect is applied, so it does not widen the rectangle. A parent
    // of 1000 by 1600 in 9 by 16, keeping the height, gives 900 by 1600, and a notch of 60 makes
    // that 900 by 1660.
    rectTransform().SetSizeDelta(size + Vector2(0, notch));
}

static void Describe(Class<RatioAdjustScale::AdjustType>& c) {
    c.Doc("Which side of its parent a `RatioAdjustScale` fills.");
    c.Constant("Width", RatioAdjustScale::AdjustType::Width).Doc("Scales to the parent's width in the aspect.");
    c.Constant("Height", RatioAdjustScale::AdjustType::Height).Doc("Scales to the parent's height in the aspect.");
    c.Constant("Match", RatioAdjustScale::AdjustType::Match).Doc("Takes whichever of the two gives the larger scale.");
}
VORPEL_REGISTER(RatioAdjustScale::AdjustType);

void RatioAdjustScale::Describe(Class<RatioAdjustScale, ParentRatioAdapter>& c) {
    c.Doc(
        "Scales itself to fill its parent in the aspect `supposeRatio`, as it wakes and whenever its parent changes; "
        "its z scale is the smaller of x and y.");
    c.Field<&RatioAdjustScale::adjustType>("adjustType", Authored)
        .Doc("Which side of the parent the scale fills: `Width`, `Height`, or `Match` for the larger scale.");
    c.Field<&RatioAdjustScale::offset>("offset", Authored)
        .Doc("Added to the parent's size before fitting, in canvas units.");
}
VORPEL_REGISTER(RatioAdjustScale);

void RatioAdjustScale::FitTo(Vector2 parentSize, float notch) {
    const Vector2 own = rectTransform().GetRect().Size();
    // The scale that brings the rectangle's own size to `size`, per axis. An axis on which the
    // rectangle has no extent gets 1.
    const auto scaleFor = [&](Vector2 size) { return Vector2(DivideOr(size.x, own.x, 1), DivideOr(size.y, own.y, 1)); };

    Vector2 room = parentSize + offset;
    // `Match` compares the two fits before the notch is added, so the notch does not sway the
    // choice. For an own size of 100 by 100, an aspect of 1 by 1 and room of 200 by 300, keeping
    // the width scales by 2 and keeping the height by 3, so the height is chosen. Comparing y with
    // x is enough when the rectangle itself has the aspect, as both axes then scale alike.
    const bool byHeight = adjustType == AdjustType::Match
                              ? scaleFor(KeepingWidth(room)).y < scaleFor(KeepingHeight(room)).x
                              : adjustType == AdjustType::Height;
    // The notch enlarges a fit by height on both axes: in the example above, 60 more makes the
    // scale 3.6. A fit by width does not use `room.y` unless `supposeRatio.x` is 0.
    room.y += notch;
    const Vector2 scale = scaleFor(byHeight ? KeepingHeight(room) : KeepingWidth(room));
    transform().SetLocalScale({scale, std::min(scale.x, scale.y)});
}

void RatioAdjustHeight::Describe(Class<RatioAdjustHeight, UIBehaviour>& c) {
    c.Doc("Takes its height from the screen's shape as it wakes, between the heights given for two aspects.");
    c.Field<&RatioAdjustHeight::min>("min", Authored)
        .Doc(
            "An aspect's width and height, and the height for screens that tall or less; 9 by 16 gives 100 by "
            "default.");
    c.Field<&RatioAdjustHeight::max>("max", Authored)
        .Doc(
            "An aspect's width and height, and the height for screens that tall or more; 10 by 22 gives 150 by "
            "default.");
    c.Field<&RatioAdjustHeight::fitNotch>("fitNotch", Authored)
        .Doc("Added to the height on a screen with a notch, in canvas units.");
}
VORPEL_REGISTER(RatioAdjustHeight);

void RatioAdjustHeight::UpdateSize() {
    // The heights are blended by the screen's height over its width. With the defaults, the ends
    // are about 1.78 and 2.2, so a screen of 1080 by 2160, at 2, gives about 126. The notch adds
    // the authored `fitNotch`, not `notchWidth`.
    const float height = ByScreenRatio(min, max) + (*NotchAdjust::isNotch ? fitNotch : 0);
    // The x of the size delta is read back and written unchanged, because the setter takes both
    // axes.
    rectTransform().SetSizeDelta({rectTransform().SizeDelta().x, height});
}

void RatioAdjustScaleSelf::Describe(Class<RatioAdjustScaleSelf, Behaviour>& c) {
    c.Doc("Takes its scale from the screen's shape as it wakes, between the scales given for two aspects.");
    c.Field<&RatioAdjustScaleSelf::ratioMin>("ratioMin", Authored)
        .Doc("An aspect's width and height, and the scale for screens that tall or less; 9 by 16 gives 1 by default.");
    c.Field<&RatioAdjustScaleSelf::ratioMax>("ratioMax", Authored)
        .Doc("An aspect's width and height, and the scale for screens that tall or more; 1 by 2.2 gives 1 by default.");
}
VORPEL_REGISTER(RatioAdjustScaleSelf);

void RatioAdjustScaleSelf::Awake() {
    // One number scales x, y and z alike. Since both default ends carry 1, the component has no
    // visible effect until one of them is authored otherwise.
    transform().SetLocalScale(Vector3(ByScreenRatio(ratioMin, ratioMax)));
}

} // namespace vorpel
