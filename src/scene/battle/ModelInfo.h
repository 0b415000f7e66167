#pragma once

#include "engine/world/Behaviour.h"

namespace vorpel {

/// Shows the normals and tangents of its object's mesh in the scene view.
class ModelInfo final : public Behaviour {
public:
    static void Describe(Class<ModelInfo, Behaviour>& c);

    void OnDrawGizmos(Gizmos& gizmos) override;

    bool isShowNormal = false;
    bool isShowTangent = false;
    float length = 1;
};

} // namespace vorpel
