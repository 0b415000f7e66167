#pragma once

#include "engine/physics/BoxCollider.h"
#include "engine/world/World.h"

namespace vorpel {

/// Keeps the boxes of the enabled colliders where their objects are, and reports their contacts in each fixed step.
class PhysicsSystem final : public System {
public:
    using BodyId = ContactSpace::BodyId;

    BodyId Add(BoxCollider& collider);
    void Refresh(BodyId body);
    void Remove(BodyId body);

    /// With every box brought up to date.
    ContactSpace& Space();
    BoxCollider& ColliderOf(BodyId body) const { return *entries[body].collider; }

    void Run(Stage stage) override;

private:
    struct Contact {
        Ref<GameObject> first;
        Ref<GameObject> second;
        bool begins;
    };

    struct Entry {
        BoxCollider* collider = nullptr;
        Ref<GameObject> object; ///< Outlasts the collider, for the contacts that its going ends.
        std::uint32_t transformVersion = 0;
    };

    ContactSpace space;
    std::vector<Entry> entries;
    std::uint64_t knownMoveCount = 0;
    std::vector<Contact> spareContacts; ///< Empty; its memory serves the next step, as the space's lists do.
};

} // namespace vorpel
