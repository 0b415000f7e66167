/*
 * Corrects rectangles on a screen with a notch, driven by static values that the components share.
 * The base's `OnEnable` decides whether and when to correct, and the `Adjust` overrides decide
 * what changes. `NoNotchAdjust` stands outside that hierarchy: it reads the same statics but
 * writes an absolute offset, so it needs no record of having run. The statics have to be set
 * before a component is enabled, since nothing here reacts to a later change of them.
 */
#include "ui/controls/layout/NotchAdjust.h"

namespace vorpel {

void NotchAdjust::Describe(Class<NotchAdjust, UIBehaviour>& c) {
    c.Doc(
        "The base of the components that correct their rectangle once in their life, as they are first enabled on a "
        "screen with a notch.");
    c.Field<&NotchAdjust::isNotch>("isNotch").Doc(
        "True on a screen with a notch: each notch component then corrects its rectangle at its first enabling. False "
        "by default.");
    c.Field<&NotchAdjust::notchWidth>("notchWidth")
        .Doc("How far the notch reaches down from the top edge, in canvas units; 60 by default.");
    c.Field<&NotchAdjust::notchBg>("notchBg").Doc(
        "The size that `NotchAdjustSize` gives a rectangle whose `_size` is zero; 825 by 1650 by default.");
    c.Method<&NotchAdjust::Adjust>("Adjust").Doc(
        "Corrects the rectangle at once, as the first enabling on a notched screen does; each call corrects it once "
        "more.");
}
VORPEL_REGISTER(NotchAdjust);

void NotchAdjust::OnEnable() {
    // The order of the tests matters: while `isNotch` is false the flag is left alone, so the one
    // correction is still due at a later enabling. A direct call of `Adjust` does not set
    // `isAdjusted`.
    if (*isNotch && !std::exchange(isAdjusted, true)) Adjust();
}

void NotchAdjustPos::Describe(Class<NotchAdjustPos, NotchAdjust>& c) {
    c.Doc("Moves its rectangle by `_offset` once, as it is first enabled on a screen with a notch.");
    c.Field<&NotchAdjustPos::_offset>("_offset", Authored)
        .Doc("How far the anchored position moves, in canvas units; a y of 0 stands for `notchWidth`.");
}
VORPEL_REGISTER(NotchAdjustPos);

void NotchAdjustPos::Adjust() {
    // The notch's width is written into the field itself, so later calls reuse the width found
    // here. With an `_offset` of (0, 0) and a width of 60, a position of (10, -20) becomes (10,
    // 40).
    if (_offset.y == 0) _offset.y = *notchWidth;
    rectTransform().SetAnchoredPosition(rectTransform().AnchoredPosition() + _offset);
}

void NotchAdjustSize::Describe(Class<NotchAdjustSize, NotchAdjust>& c) {
    c.Doc("Gives its rectangle the size `_size` once, as it is first enabled on a screen with a notch.");
    c.Field<&NotchAdjustSize::_size>("_size", Authored)
        .Doc("The size delta that the rectangle takes, in canvas units; zero stands for `notchBg`.");
}
VORPEL_REGISTER(NotchAdjustSize);

void NotchAdjustSize::Adjust() {
    // This sets the size outright, so a second call with the same values changes nothing.
    rectTransform().SetSizeDelta(Coincide(_size, Vector2(0)) ? *notchBg : _size);
}

void NotchAdjustSizeOffset::Describe(Class<NotchAdjustSizeOffset, NotchAdjust>& c) {
    c.Doc("Grows its rectangle by `offset` once, as it is first enabled on a screen with a notch.");
    c.Field<&NotchAdjustSizeOffset::offset>("offset", Authored)
        .Doc("What is added to the size delta, in canvas units; a negative part shrinks it.");
}
VORPEL_REGISTER(NotchAdjustSizeOffset);

void NotchAdjustSizeOffset::Adjust() {
    // This adds to the current size, so calls accumulate: an `offset` of (0, -10) takes a size
    // delta of (100, 50) to (100, 40), and a second call to (100, 30).
    rectTransform().SetSizeDelta(rectTransform().SizeDelta() + offset);
}

void NoNotchAdjust::Describe(Class<NoNotchAdjust, UIBehaviour>& c) {
    c.Doc(
        "Sets its top edge's offset to `notchWidth` times `direct`, and its right edge's to 0, whenever it is enabled "
        "on a screen with a notch.");
    c.Field<&NoNotchAdjust::direct>("direct", Authored)
        .Doc("The direction in which the top edge moves by the notch's width: 1 (the default) up, -1 down.");
}
VORPEL_REGISTER(NoNotchAdjust);

void NoNotchAdjust::OnEnable() {
    // The offset is replaced, not added to, so repeated enabling does not drift. A `direct` of -1
    // and a width of 60 give (0, -60).
    if (*NotchAdjust::isNotch) rectTransform().SetOffsetMax({0, *NotchAdjust::notchWidth * static_cast<float>(direct)});
}

} // namespace vorpel
