#pragma once

#include "engine/toolkit/base/UIBehaviour.h"

namespace vorpel {

/// Corrects its rectangle, once in its life, on a screen with a notch.
class NotchAdjust : public UIBehaviour {
public:
    static void Describe(Class<NotchAdjust, UIBehaviour>& c);

    static inline Static<bool> isNotch;
    static inline Static<float> notchWidth{60};
    static inline Static<Vector2> notchBg{{825, 1650}};

    virtual void Adjust() = 0;

    void OnEnable() override;

private:
    bool isAdjusted = false;
};

class NotchAdjustPos final : public NotchAdjust {
public:
    static void Describe(Class<NotchAdjustPos, NotchAdjust>& c);

    void Adjust() override;

    Vector2 _offset; ///< A y of 0 stands for the notch's width.
};

class NotchAdjustSize final : public NotchAdjust {
public:
    static void Describe(Class<NotchAdjustSize, NotchAdjust>& c);

    void Adjust() override;

    Vector2 _size; ///< Zero stands for `notchBg`.
};

class NotchAdjustSizeOffset final : public NotchAdjust {
public:
    static void Describe(Class<NotchAdjustSizeOffset, NotchAdjust>& c);

    void Adjust() override;

    Vector2 offset;
};

/// Moves its top edge by the notch's width, whenever it is enabled on a screen with a notch.
class NoNotchAdjust final : public UIBehaviour {
public:
    static void Describe(Class<NoNotchAdjust, UIBehaviour>& c);

    void OnEnable() override;

    int direct = 1;
};

} // namespace vorpel
