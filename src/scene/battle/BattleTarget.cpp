/*
 * Turns a script's value into a `BattleTarget`: nil gives an empty target, and a value that is no
 * scene object throws.
 */
#include "scene/battle/BattleTarget.h"

#include "engine/base/Error.h"
#include "engine/object/Class.h"

namespace vorpel {

BattleTarget Convert<BattleTarget>::From(const Value& value) {
    if (value.IsNone()) return {};
    const ClassInfo* actual = value.InstanceClass();
    // A destroyed object has no class left to check, so a null `actual` is accepted for the sake
    // of its identity.
    if (value.GetKind() == Kind::Object && (!actual || actual->Is(ClassOf<GameObject>()))) {
        return BattleTarget(value.GetObject());
    }
    throw Error("expected GameObject, got {}", actual ? actual->name : NameOf(value.GetKind()));
}

} // namespace vorpel
