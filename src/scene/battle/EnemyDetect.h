#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/world/Behaviour.h"
#include "scene/battle/CollisionSet.h"

namespace vorpel {

class BoxCollider;

/// The objects inside a box-shaped zone, whose footprint scripts can change and restore.
class EnemyDetect final : public Behaviour, public ContactListener {
public:
    static void Describe(Class<EnemyDetect, Behaviour>& c);

    /// Only x and z count. The recorded footprint stays as it is.
    void ChangeDetect(const Vector3& newSize, const Vector3& newOffset);
    void ResetDetect() { ChangeDetect(size, offset); }

    void RemoveObject(const BattleTarget& other) { collisions.Remove(other); }
    bool IsInside(const BattleTarget& other) const { return collisions.Contains(other); }

    /// How far ahead the recorded footprint reaches.
    float AttackRang() const { return size.z * 0.5f + offset.z; }

    void Awake() override;
    void OnDisable() override { collisions.Clear(); }
    void OnCollisionEnter(GameObject& other) override { collisions.Add(&other); }
    void OnCollisionExit(const Ref<GameObject>& other) override { collisions.Remove(other); }

    // The zone's height, and that of its centre.
    float sizeY = 10;
    float offsetY = 5;

    // The authored footprint, recorded from the collider as the component wakes.
    Vector3 size{2, 5, 20};
    Vector3 offset;

private:
    BoxCollider& Zone() const;

    CollisionSet collisions;
};

} // namespace vorpel
