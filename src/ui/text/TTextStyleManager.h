#pragma once

#include "engine/base/Static.h"
#include "engine/world/Behaviour.h"

namespace vorpel {

class TText;
class TTextStyle;
class TTextStyleColor;

/// The text styles and colours that designers have made, for code to apply by number. Numbers start at 1: the first
/// entry of either list is never used. Without a manager in the scene nothing is applied, and nothing said.
class TTextStyleManager : public Behaviour {
public:
    static void Describe(Class<TTextStyleManager, Behaviour>& c);

    static void SetStyle(int id, TText& com);
    static void SetColor(int id, TText& com);

    /// White when there is no such colour.
    static Color GetColor(int id);

    void Awake() override { instance = this; }
    void Destroy() { instance = nullptr; }

    static Static<Ref<TTextStyleManager>> instance;

    std::vector<Ref<TTextStyle>> styles;
    std::vector<Ref<TTextStyleColor>> colors;
};

} // namespace vorpel
