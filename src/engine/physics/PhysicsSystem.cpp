/*
 * Links colliders to the boxes of a `ContactSpace` through `entries`, which is indexed by body id.
 * `Space` moves the boxes whose transforms have a new version; `Run` steps the space and then
 * tells the listeners on both objects of each change. `Remove` clears only the collider, because
 * the next step still needs the object to report the contacts that end.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/physics/ContactListener.h"

namespace vorpel {
namespace {

void Tell(const Ref<GameObject>& object, const Ref<GameObject>& other, bool begins) {
    // Checked for each call, since a listener told earlier may have destroyed or deactivated the
    // object.
    if (!object || !object->ActiveInHierarchy()) return;
    for (ContactListener* listener : object->GetComponents<ContactListener>()) {
        if (!begins) {
            Guarded([&] { listener->OnCollisionExit(other); });
        } else if (other) {
            Guarded([&] { listener->OnCollisionEnter(*other); });
        }
    }
}

} // namespace

PhysicsSystem::BodyId PhysicsSystem::Add(BoxCollider& collider) {
    const BodyId body = space.Add(collider.InWorld());
    if (body >= entries.size()) entries.resize(body + 1);
    // Recording the version now keeps `Space` from refreshing a box that has just been added.
    entries[body] = {&collider, &collider.gameObject(), collider.transform().Version()};
    return body;
}

void PhysicsSystem::Refresh(BodyId body) {
    space.Move(body, ColliderOf(body).InWorld());
}

void PhysicsSystem::Remove(BodyId body) {
    space.Remove(body);
    entries[body].collider = nullptr;
}

ContactSpace& PhysicsSystem::Space() {
    // The scan over all entries is skipped when the move count is the same as at the last call.
    if (std::exchange(knownMoveCount, Transform::MoveCount()) == Transform::MoveCount()) return space;
    for (BodyId body = 0; body < entries.size(); ++body) {
        Entry& entry = entries[body];
        if (!entry.collider) continue;
        const std::uint32_t version = entry.collider->transform().Version();
        if (std::exchange(entry.transformVersion, version) != version) Refresh(body);
    }
    return space;
}

void PhysicsSystem::Run(Stage stage) {
    if (stage != Stage::Physics) return;
    // The objects are looked up first, since a listener may add a collider that takes over a body's id.
    std::vector<Contact> contacts = std::move(spareContacts);
    for (const ContactSpace::Change& change : Space().Step()) {
        const Ref<GameObject>&first = entries[change.first].object, &second = entries[change.second].object;
        // Two colliders on the same object do not report each other.
        if (first != second) contacts.push_back({first, second, change.begins});
    }
    for (const Contact& contact : contacts) {
        Tell(contact.first, contact.second, contact.begins);
        Tell(contact.second, contact.first, contact.begins);
    }
    // Clearing drops the references but keeps the capacity for the next step.
    contacts.clear();
    spareContacts = std::move(contacts);
}

} // namespace vorpel
