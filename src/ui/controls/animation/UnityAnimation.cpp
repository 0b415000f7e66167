#include "ui/controls/animation/UnityAnimation.h"

namespace vorpel {

void UnityAnimation::Describe(Class<UnityAnimation, Behaviour>& c) {
    c.Field<&UnityAnimation::finishedCallBack>("finishedCallBack", Writable);
    c.Method<&UnityAnimation::FinishCallback>("FinishCallback");
}
VORPEL_REGISTER(UnityAnimation);

} // namespace vorpel
