#pragma once

#include "engine/toolkit/base/UIBehaviour.h"

namespace vorpel {

/// Keeps a margin on every screen but a moderately wide one, whose width is from one to under two heights.
class SafeAreaAdapter : public UIBehaviour {
public:
    static void Describe(Class<SafeAreaAdapter, UIBehaviour>& c);

    Vector4 margin{0, 60, 0, 60}; ///< Top, right, bottom, left.

protected:
    SafeAreaAdapter() = default;

    Vector4 MarginOnThisScreen() const;
};

/// Insets its rectangle from its anchors, whenever it is enabled.
class NotchSafeArea final : public SafeAreaAdapter {
public:
    static void Describe(Class<NotchSafeArea, SafeAreaAdapter>& c);

    void OnEnable() override;
};

/// Takes the size of its canvas less the margin, whenever it is enabled.
class NotchSafeAreaFullSize final : public SafeAreaAdapter {
public:
    static void Describe(Class<NotchSafeAreaFullSize, SafeAreaAdapter>& c);

    void OnEnable() override;
};

} // namespace vorpel
