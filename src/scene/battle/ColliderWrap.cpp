/*
 * Keeps track of what touches an object and tests whether a target lies in a fan ahead of it.
 * Contact events fill and empty `collisions`, which `IsCollide` reads, while the fan test works
 * from the transforms alone and needs no contact. `Start` may enlarge the box collider, which
 * affects contacts but not the fan. Debug rays are stored when asked for and drawn later, by
 * `OnDrawGizmos`.
 */
#include "scene/battle/ColliderWrap.h"

#include "engine/physics/BoxCollider.h"
#include "engine/world/Gizmos.h"
#include "engine/world/Required.h"

namespace vorpel {

namespace {

/// Boxes are made this wide at least, and this high, so that nothing passes through or over a unit unnoticed.
constexpr float leastBoxWidth = 3;
constexpr float boxHeight = 20;
// Compared with the whole name; an object called this is treated as though `defineSize` were set.
constexpr std::string_view keepsItsSize = "eff_weapon_dianwang_lighting";

// Counted in unscaled time, so slowing the game does not keep the rays longer.
constexpr double debugRaySeconds = 1;

// Matches anywhere in the name and minds the case: "attack_area_1" counts, "Area" does not.
bool IsArea(const GameObject& object) {
    return object.Name().find("area") != std::string::npos;
}

} // namespace

void ColliderWrap::Describe(Class<ColliderWrap, Behaviour>& c) {
    c.Doc(
        "What a unit or a weapon effect touches, and what lies in its attack fan; objects with \"area\" in their names "
        "never count as touching.");
    c.Method<&ColliderWrap::IsCollide>("IsCollide")
        .Doc("other",
             "Whether `other` touches it now; false for nil and for a destroyed object, even before its contact has "
             "ended.");
    c.Method<&ColliderWrap::ClearCollisionInfo>("ClearCollisionInfo")
        .Doc("Forgets every contact; an object counts again only once a contact with it begins anew.");
    c.Method<&ColliderWrap::DrawDebugSectorCollide>("DrawDebugSectorCollide")
        .Doc("other, angle, distance",
             "Shows the fan's two edges and its middle in red in the scene view for a second; `other` is not used.");
    c.Method<&ColliderWrap::IsSectorCollide>("IsSectorCollide")
        .Doc("other, angle, distance",
             "Whether `other` lies within `angle` degrees to either side of forward and `distance` world units of the "
             "apex; height does not count.");
    c.Field<&ColliderWrap::sectorOffset>("sectorOffset", Authored | Scripted)
        .Doc("How far ahead of the object the fan's apex lies, in world units.");
    c.Field<&ColliderWrap::defineSize>("defineSize", Authored | Scripted)
        .Doc("When true, keeps the box collider as authored; otherwise `Start` makes it 3 wide at least and 20 high.");
}
VORPEL_REGISTER(ColliderWrap);

// Measures from the apex to the target's position, not to the edge of its collider. With a
// `sectorOffset` of 2, an unturned object and a target 5 ahead and 3 up, `toOther` is (0, 3, 3)
// and `inPlane` is (0, 0, 3), so the angle is 0 and the distance 3.
bool ColliderWrap::IsSectorCollide(const BattleTarget& target, float angle, float distance) const {
    const GameObject* other = target.Alive();
    if (!other) return false;
    // The plane of the two edges is the one across the object's up axis, which serves even where they lie in one line.
    const Vector3 normal = transform().Up();
    const Vector3 toOther = other->transform().Position() - Apex();
    // Takes away the part along the up axis, so a height difference adds neither to the angle nor
    // to the distance.
    const Vector3 inPlane = toOther - normal * glm::dot(normal, toOther);
    // Both limits are inclusive, and `angle` is half the fan's width: 40 covers 80 degrees in all.
    return Angle(inPlane, transform().Forward()) <= angle && glm::length(inPlane) <= distance;
}

void ColliderWrap::DrawDebugSectorCollide(const BattleTarget&, float angle, float distance) {
    // Old rays are dropped here too, since otherwise repeated calls would pile them up whenever no
    // gizmos are drawn.
    DropOldRays();
    const Vector3 apex = Apex();
    for (const float turn : {-angle, angle, 0.0f}) {
        // The turn is made in the object's own space before the matrix takes it to the world. The
        // matrix may also scale the direction, so it is normalized before `distance` is applied.
        const Vector3 direction = MultiplyVector(transform().LocalToWorld(), AngleAxis(turn, axis::up) * axis::forward);
        debugRays.push_back({apex, apex + Normalized(direction) * distance, Time::ExactUnscaled() + debugRaySeconds});
    }
}

void ColliderWrap::DropOldRays() {
    std::erase_if(debugRays, [](const DebugRay& ray) { return HasCome(ray.endTime, Time::ExactUnscaled()); });
}

void ColliderWrap::OnDrawGizmos(Gizmos& gizmos) {
    DropOldRays();
    gizmos.color = Color::red;
    for (const DebugRay& ray : debugRays) gizmos.DrawLine(ray.from, ray.to);
}

void ColliderWrap::Start() {
    // This comes before the collider is looked up, so an object that keeps its size needs no
    // `BoxCollider`.
    if (defineSize || Name() == keepsItsSize) return;
    BoxCollider& box = Required(*this, gameObject().GetComponent<BoxCollider>(), "BoxCollider");
    // Only x and z have a lower limit, while the height is replaced outright: a box of 1 by 2 by 5
    // becomes 3 by 20 by 5.
    box.SetSize({std::max(box.Size().x, leastBoxWidth), boxHeight, std::max(box.Size().z, leastBoxWidth)});
}

void ColliderWrap::OnCollisionEnter(GameObject& other) {
    if (!IsArea(other)) collisions.Add(&other);
}

void ColliderWrap::OnCollisionExit(const Ref<GameObject>& other) {
    // A destroyed object arrives as null and has no name to read, so its removal is tried
    // regardless; `Remove` finds it by identity and does nothing if it was never added.
    if (!other || !IsArea(*other)) collisions.Remove(other);
}

} // namespace vorpel
