/*
 * Undoes mirroring inherited from parents by negating local scale axes, leaving their sizes alone.
 */
#include "scene/visuals/ForceScale.h"

namespace vorpel {

void ForceScale::Describe(Class<ForceScale, Behaviour>& c) {
    c.Doc("Keeps the signs of its object's world scale those of `targetScale`, however its parents are mirrored.");
    c.Field<&ForceScale::targetScale>("targetScale", Authored)
        .Doc(
            "Only the signs count: after each update, every axis whose world scale has the other sign is flipped in "
            "the local scale.");
}
VORPEL_REGISTER(ForceScale);

void ForceScale::LateUpdate() {
    // A negative product means opposite signs: a world scale of (-2, 1, 1) against a target of (1,
    // 1, 1) flips x alone. A zero on either side never counts as opposite.
    const auto isOpposite = glm::lessThan(transform().LossyScale() * targetScale, Vector3(0));
    const Vector3 local = transform().LocalScale();
    if (glm::any(isOpposite)) transform().SetLocalScale(glm::mix(local, -local, isOpposite));
    ols = transform().LossyScale();
}

} // namespace vorpel
