#include "scene/battle/SkillAreaChoose.h"

namespace vorpel {

void SkillAreaChoose::Describe(Class<SkillAreaChoose, UIBehaviour>& c) {
    c.Method<&SkillAreaChoose::OnDrag>("OnDrag");
    c.Method<&SkillAreaChoose::OnPointerDown>("OnPointerDown");
    c.Method<&SkillAreaChoose::OnPointerUp>("OnPointerUp");
    c.Field<&SkillAreaChoose::beginPointerCall>("beginPointerCall", Writable);
    c.Field<&SkillAreaChoose::dragCall>("dragCall", Writable);
    c.Field<&SkillAreaChoose::endPointerCall>("endPointerCall", Writable);
}
VORPEL_REGISTER(SkillAreaChoose);

} // namespace vorpel
