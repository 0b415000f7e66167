#pragma once

#include "editor/EditorObj.h"

namespace vorpel {

/// How the game chooses the position of a group.
enum class BornStyle { fixedPoint = 1, randomPoint, centerRandomPoint, randomPos };

void Describe(Class<BornStyle>& c);

/// One formation of a wave. Its children are its monsters.
class EditorGroup final : public Behaviour {
public:
    static void Describe(Class<EditorGroup, Behaviour>& c);

    /// A new group at the world's origin, appended to the children of `wave`.
    static EditorGroup& Create(Transform& wave);

    void SetObjs();
    void ClearObjs() { objes.clear(); }

    /// Shows the group and sets its monsters walking, unless it has started already.
    void StartGroup();

    std::vector<Ref<EditorObj>> objes;
    BornStyle bornStyle = BornStyle::fixedPoint;
    Vector3 randomPos;
    float randomR = 0;
    float insideR = 0;
    float outR = 0;
    float limitX = 0;
    std::optional<std::string> randomGroupName;
    bool isKeepGroup = false;
    bool isStart = false;
    std::optional<std::vector<Vector3>> randomPosArray; ///< The points of the named point group, as last written.
};

} // namespace vorpel
