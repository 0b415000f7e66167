/*
 * Finds the collider under a point of the screen by casting a ray through each camera that carries
 * an enabled raycaster. On picks out those cameras, Cast does the work for one of them, and
 * Raycast compares their hits. Nothing is kept between calls, so changes to cameras or masks count
 * from the next cast on.
 */
#include "engine/toolkit/canvas/PhysicsRaycaster.h"

#include "engine/toolkit/canvas/CanvasSystem.h"

namespace vorpel {

void PhysicsRaycaster::Describe(Class<PhysicsRaycaster, Behaviour>& c) {
    c.Doc("Lets the pointer's events reach the colliders its camera sees, where no UI graphic is hit.");
    c.Requires<Camera>();
    c.Field<&PhysicsRaycaster::eventMask>("eventMask", Authored | Scripted)
        .Doc("The layers, a bit each, whose colliders it hits among those its camera draws; -1, all of them.");
}
VORPEL_REGISTER_TOOLKIT(PhysicsRaycaster);

void PhysicsRaycaster::OnEnable() {
    // Pointer events are raised there, for the scene as for the UI.
    CanvasSystem::Get();
}

PhysicsRaycaster* PhysicsRaycaster::On(const Camera& camera) {
    // A camera that draws into a texture is not what the pointer points at.
    if (camera.targetTexture) return nullptr;
    PhysicsRaycaster* raycaster = camera.gameObject().GetComponent<PhysicsRaycaster>();
    return raycaster && raycaster->IsActiveAndEnabled() ? raycaster : nullptr;
}

bool PhysicsRaycaster::IsAnyAiming() {
    // An entry in the camera list can be null, hence the test before it is followed.
    return std::ranges::any_of(Camera::All(), [](const Ref<Camera>& camera) { return camera && On(*camera); });
}

// Depth decides before distance: a hit 50 away through a camera of depth 1 beats one 2 away
// through a camera of depth 0. Between equal depths the nearer hit wins, and at equal distance the
// earlier camera keeps it. A camera that hits nothing hides nothing from the others.
PhysicsRaycaster::Hit PhysicsRaycaster::Raycast(Vector2 screenPoint) {
    Hit nearest;
    float nearestDistance = 0;
    for (const Ref<Camera>& camera : Camera::All()) {
        const PhysicsRaycaster* raycaster = camera ? On(*camera) : nullptr;
        const auto hit = raycaster ? raycaster->Cast(*camera, screenPoint) : std::nullopt;
        if (!hit) continue;
        const bool isDeeper = !nearest.camera || camera->depth > nearest.camera->depth;
        const bool isNearer =
            nearest.camera && camera->depth == nearest.camera->depth && hit->distance < nearestDistance;
        if (!isDeeper && !isNearer) continue;
        nearest = {&hit->collider->gameObject(), camera.Get()};
        nearestDistance = hit->distance;
    }
    return nearest;
}

std::optional<RaycastHit> PhysicsRaycaster::Cast(const Camera& camera, Vector2 screenPoint) const {
    // A camera that covers only part of the screen answers only for points within that part.
    if (!camera.PixelArea().Contains(screenPoint)) return std::nullopt;
    const Ray ray = camera.ScreenPointToRay(screenPoint);
    // The depth between the two clip planes: 0.5 and 100 give a reach of 99.5.
    const float reach = camera.farClipPlane - camera.nearClipPlane;
    // A layer must be in both masks: 0110 and 0011 leave 0010. An event mask of -1 has every bit
    // set and so leaves the camera's own mask as it is.
    return Physics::Raycast(ray, reach, eventMask & camera.cullingMask);
}

} // namespace vorpel
