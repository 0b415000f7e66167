#pragma once

#include "engine/object/Convert.h"
#include "engine/world/GameObject.h"

namespace vorpel {

/// A scene object that a battle script asks about, or nil. Scripts hold on to their targets, and a target may have died
/// since: it is then still told apart from the others, but is nowhere and touches nothing.
class BattleTarget {
public:
    BattleTarget() = default;
    BattleTarget(GameObject* object) : object(object) {}
    BattleTarget(const Ref<GameObject>& object) : object(object) {}

    /// Null when there is none, or it has been destroyed.
    GameObject* Alive() const { return object.As<GameObject>(); }

    /// Tells objects apart for as long as this lives, destroyed or not.
    const Handle& Identity() const { return object; }

private:
    friend struct Convert<BattleTarget>;
    explicit BattleTarget(Ref<Object> object) : object(std::move(object)) {}

    Ref<Object> object;
};

/// Takes a scene object, a destroyed one of any class, or nil; anything else is refused as a scene object would be.
template <>
struct Convert<BattleTarget> {
    static constexpr TypeInfo type{.kind = Kind::Any, .mayBeNone = true, .findClass = FindClassOf<GameObject>};
    static Value To(const BattleTarget& target) { return Value(target.object); }
    static BattleTarget From(const Value& value);
};

} // namespace vorpel
