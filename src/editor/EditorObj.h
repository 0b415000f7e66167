#pragma once

#include "engine/world/Behaviour.h"

namespace vorpel {

class AnimationController;

/// An AI behaviour by its number.
enum class AI { AI_1 = 1, AI_2, AI_3 };

void Describe(Class<AI>& c);

/// One monster of a level. In the preview it walks to the tower.
class EditorObj final : public Behaviour {
public:
    static void Describe(Class<EditorObj, Behaviour>& c);

    /// A monster's template is named after its model, with this behind it.
    static constexpr std::string_view templateSuffix = "_editor";

    void StartMove();

    std::optional<std::string> modelName;
    std::optional<std::string> ai;
    std::int64_t id = 0;
    float speed = 10;
    Ref<AnimationController> animationController;

private:
    Sequence Move();
    void StepTowards(const Vector3& tower);
    void Arrive();

    bool hasArrived = false;
};

} // namespace vorpel
