/*
 * Registers the component with its callback and the method `FinishCallback`, which hands the
 * component itself to that callback, so that one script function can serve several objects and
 * tell them apart.
 */
#include "ui/controls/animation/UnityAnimation.h"

namespace vorpel {

void UnityAnimation::Describe(Class<UnityAnimation, Behaviour>& c) {
    c.Doc("Passes the event `FinishCallback` that an animation clip raises at its end on to the scripts.");
    c.Field<&UnityAnimation::finishedCallBack>("finishedCallBack", Writable)
        .Doc("`finishedCallBack(component)` is called with this component when the clip raises `FinishCallback`.");
    c.Method<&UnityAnimation::FinishCallback>("FinishCallback")
        .Doc("Calls `finishedCallBack`; an animation clip's event of that name calls it at the end of the clip.");
}
VORPEL_REGISTER(UnityAnimation);

} // namespace vorpel
