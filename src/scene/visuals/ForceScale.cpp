#include "scene/visuals/ForceScale.h"

namespace vorpel {

void ForceScale::Describe(Class<ForceScale, Behaviour>& c) {
    c.Field<&ForceScale::targetScale>("targetScale", Authored);
}
VORPEL_REGISTER(ForceScale);

void ForceScale::LateUpdate() {
    const auto isOpposite = glm::lessThan(transform().LossyScale() * targetScale, Vector3(0));
    const Vector3 local = transform().LocalScale();
    if (glm::any(isOpposite)) transform().SetLocalScale(glm::mix(local, -local, isOpposite));
    ols = transform().LossyScale();
}

} // namespace vorpel
