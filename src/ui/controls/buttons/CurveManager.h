#pragma once

#include <map>

#include "engine/animation/AnimationCurve.h"
#include "engine/base/Static.h"
#include "engine/world/Behaviour.h"

namespace vorpel {

struct CurveItem {
    static void Describe(Class<CurveItem>& c);

    std::string name;
    std::shared_ptr<AnimationCurve> curve;
};

/// The curves that designers have named, for the buttons of a scene to share.
class CurveManager final : public Behaviour {
public:
    static void Describe(Class<CurveManager, Behaviour>& c);

    /// From 0 to 1, and level at both ends.
    static std::shared_ptr<const AnimationCurve> Simple();

    /// `Simple` for the empty name, an unknown one, or without a manager.
    static std::shared_ptr<const AnimationCurve> GetCurveByName(std::string_view name);

    /// Takes `curves` over. Throws at a repeated name, and knows only those before it.
    void Awake() override;

    static inline Static<Ref<CurveManager>> instance; ///< The last that woke.

    std::vector<CurveItem> curves;

private:
    std::map<std::string, std::shared_ptr<AnimationCurve>, std::less<>> map;
};

} // namespace vorpel
