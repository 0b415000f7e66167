#pragma once

#include "engine/world/Behaviour.h"

namespace vorpel {

class TText;

/// The two looks of one tab of a `TabGroup`.
class TabBtn final : public Behaviour {
public:
    static void Describe(Class<TabBtn, Behaviour>& c);

    /// The button of a selected tab is disabled, so that it cannot be pressed again.
    void SetSelect(bool isOn);
    void SetStyle(int style);
    void SetColor(int color);

    Ref<GameObject> selectState;
    Ref<GameObject> unSelectState;
    Ref<TText> targetText;

    // Presets of `TTextStyleManager`.
    int selectStyle = 0;
    int unSelectStyle = 0;
    int selectColor = 0;
    int unSelectColor = 0;
};

} // namespace vorpel
