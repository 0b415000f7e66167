#include "ui/controls/layout/NotchAdjust.h"

namespace vorpel {

void NotchAdjust::Describe(Class<NotchAdjust, UIBehaviour>& c) {
    c.Field<&NotchAdjust::isNotch>("isNotch");
    c.Field<&NotchAdjust::notchWidth>("notchWidth");
    c.Field<&NotchAdjust::notchBg>("notchBg");
    c.Method<&NotchAdjust::Adjust>("Adjust");
}
VORPEL_REGISTER(NotchAdjust);

void NotchAdjust::OnEnable() {
    if (*isNotch && !std::exchange(isAdjusted, true)) Adjust();
}

void NotchAdjustPos::Describe(Class<NotchAdjustPos, NotchAdjust>& c) {
    c.Field<&NotchAdjustPos::_offset>("_offset", Authored);
}
VORPEL_REGISTER(NotchAdjustPos);

void NotchAdjustPos::Adjust() {
    if (_offset.y == 0) _offset.y = *notchWidth;
    rectTransform().SetAnchoredPosition(rectTransform().AnchoredPosition() + _offset);
}

void NotchAdjustSize::Describe(Class<NotchAdjustSize, NotchAdjust>& c) {
    c.Field<&NotchAdjustSize::_size>("_size", Authored);
}
VORPEL_REGISTER(NotchAdjustSize);

void NotchAdjustSize::Adjust() {
    rectTransform().SetSizeDelta(Coincide(_size, Vector2(0)) ? *notchBg : _size);
}

void NotchAdjustSizeOffset::Describe(Class<NotchAdjustSizeOffset, NotchAdjust>& c) {
    c.Field<&NotchAdjustSizeOffset::offset>("offset", Authored);
}
VORPEL_REGISTER(NotchAdjustSizeOffset);

void NotchAdjustSizeOffset::Adjust() {
    rectTransform().SetSizeDelta(rectTransform().SizeDelta() + offset);
}

void NoNotchAdjust::Describe(Class<NoNotchAdjust, UIBehaviour>& c) {
    c.Field<&NoNotchAdjust::direct>("direct", Authored);
}
VORPEL_REGISTER(NoNotchAdjust);

void NoNotchAdjust::OnEnable() {
    if (*NotchAdjust::isNotch) rectTransform().SetOffsetMax({0, *NotchAdjust::notchWidth * static_cast<float>(direct)});
}

} // namespace vorpel
