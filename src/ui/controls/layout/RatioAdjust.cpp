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
    c.Field<&ParentRatioAdapter::supposeRatio>("supposeRatio", Authored);
}

void ParentRatioAdapter::UpdateSize() {
    const RectTransform* parent = transform().Parent() ? transform().Parent()->AsRect() : nullptr;
    if (!parent) return;
    const float notch = *NotchAdjust::isNotch && World::IsPlaying() ? *NotchAdjust::notchWidth : 0;
    FitTo(parent->GetRect().Size(), notch);
    rectTransform().SetAnchoredPosition(rectTransform().AnchoredPosition() + Vector2(0, notch * notchShift));
}

Vector2 ParentRatioAdapter::KeepingWidth(Vector2 size) const {
    return {size.x, DivideOr(size.x * supposeRatio.y, supposeRatio.x, size.y)};
}

Vector2 ParentRatioAdapter::KeepingHeight(Vector2 size) const {
    return {DivideOr(size.y * supposeRatio.x, supposeRatio.y, size.x), size.y};
}

static void Describe(Class<RatioAdjust::AdjustType>& c) {
    c.Constant("Width", RatioAdjust::AdjustType::Width);
    c.Constant("Height", RatioAdjust::AdjustType::Height);
}
VORPEL_REGISTER(RatioAdjust::AdjustType);

void RatioAdjust::Describe(Class<RatioAdjust, ParentRatioAdapter>& c) {
    c.Field<&RatioAdjust::adjustType>("adjustType", Authored);
}
VORPEL_REGISTER(RatioAdjust);

void RatioAdjust::FitTo(Vector2 parentSize, float notch) {
    const Vector2 size = adjustType == AdjustType::Height ? KeepingHeight(parentSize) : KeepingWidth(parentSize);
    rectTransform().SetSizeDelta(size + Vector2(0, notch));
}

static void Describe(Class<RatioAdjustScale::AdjustType>& c) {
    c.Constant("Width", RatioAdjustScale::AdjustType::Width);
    c.Constant("Height", RatioAdjustScale::AdjustType::Height);
    c.Constant("Match", RatioAdjustScale::AdjustType::Match);
}
VORPEL_REGISTER(RatioAdjustScale::AdjustType);

void RatioAdjustScale::Describe(Class<RatioAdjustScale, ParentRatioAdapter>& c) {
    c.Field<&RatioAdjustScale::adjustType>("adjustType", Authored);
    c.Field<&RatioAdjustScale::offset>("offset", Authored);
}
VORPEL_REGISTER(RatioAdjustScale);

void RatioAdjustScale::FitTo(Vector2 parentSize, float notch) {
    const Vector2 own = rectTransform().GetRect().Size();
    const auto scaleFor = [&](Vector2 size) { return Vector2(DivideOr(size.x, own.x, 1), DivideOr(size.y, own.y, 1)); };

    Vector2 room = parentSize + offset;
    const bool byHeight = adjustType == AdjustType::Match
                              ? scaleFor(KeepingWidth(room)).y < scaleFor(KeepingHeight(room)).x
                              : adjustType == AdjustType::Height;
    room.y += notch;
    const Vector2 scale = scaleFor(byHeight ? KeepingHeight(room) : KeepingWidth(room));
    transform().SetLocalScale({scale, std::min(scale.x, scale.y)});
}

void RatioAdjustHeight::Describe(Class<RatioAdjustHeight, UIBehaviour>& c) {
    c.Field<&RatioAdjustHeight::min>("min", Authored);
    c.Field<&RatioAdjustHeight::max>("max", Authored);
    c.Field<&RatioAdjustHeight::fitNotch>("fitNotch", Authored);
}
VORPEL_REGISTER(RatioAdjustHeight);

void RatioAdjustHeight::UpdateSize() {
    const float height = ByScreenRatio(min, max) + (*NotchAdjust::isNotch ? fitNotch : 0);
    rectTransform().SetSizeDelta({rectTransform().SizeDelta().x, height});
}

void RatioAdjustScaleSelf::Describe(Class<RatioAdjustScaleSelf, Behaviour>& c) {
    c.Field<&RatioAdjustScaleSelf::ratioMin>("ratioMin", Authored);
    c.Field<&RatioAdjustScaleSelf::ratioMax>("ratioMax", Authored);
}
VORPEL_REGISTER(RatioAdjustScaleSelf);

void RatioAdjustScaleSelf::Awake() {
    transform().SetLocalScale(Vector3(ByScreenRatio(ratioMin, ratioMax)));
}

} // namespace vorpel
