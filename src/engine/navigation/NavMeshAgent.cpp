/*
 * Moves an object along a way over a navigation mesh, a bit each update. `SetDestination` only
 * notes the goal. The next `Update` sees that there is no good way, has `FindWay` ask the nearest
 * surface's mesh for one, and lets `Walk` use it up from the back. The way is found anew whenever
 * the surface has another mesh or the object is not where the agent left it.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/navigation/NavMeshSurface.h"

namespace vorpel {
namespace {

/// An agent this near to a mesh steps onto it.
constexpr float snapRange = 3;

/// Units a second, each second.
constexpr float braking = 8;

/// Near ranges first, since a search costs by the polygons that it covers.
std::optional<NavMesh::Place> NearestAtAnyRange(const NavMesh& mesh, const Vector3& point) {
    // Tries 3, then 30, then everything, so a goal far off the mesh still gives a place to walk
    // to.
    for (const float range : {snapRange, 10 * snapRange, std::numeric_limits<float>::max()}) {
        if (const auto place = mesh.Nearest(point, range)) return place;
    }
    return std::nullopt;
}

} // namespace

void NavMeshAgent::Describe(Class<NavMeshAgent, Behaviour>& c) {
    c.Doc(
        "Walks its object to a destination the shortest way over the surface it stands on; agents do not give way to "
        "each other.");
    c.Field<&NavMeshAgent::speed>("speed", Authored | Scripted)
        .Doc("How fast it walks, in world units a second of game time; 3.5 at first.");
    c.Field<&NavMeshAgent::angularSpeed>("angularSpeed", Authored | Scripted)
        .Doc(
            "How fast it turns to face its way, in degrees a second; 0 leaves its object's rotation alone. 360 at "
            "first.");
    c.Field<&NavMeshAgent::stoppingDistance>("stoppingDistance", Authored | Scripted)
        .Doc("How far short of the destination it stops, in world units; 0 at first.");
    c.Field<&NavMeshAgent::autoBraking>("autoBraking", Authored | Scripted)
        .Doc("Whether it slows down towards the end of the way rather than stopping at full speed; true at first.");
    c.Property<&NavMeshAgent::Destination, &NavMeshAgent::SetDestination>("destination")
        .Doc("Where it is walking to, or where it is without one; setting it is `SetDestination`.");
    c.Property<&NavMeshAgent::NextPosition>("nextPosition")
        .Doc("Where its walk has brought it: its object's world position.");
    c.Property<&NavMeshAgent::RemainingDistance>("remainingDistance")
        .Doc("How far it still has to go along its way, in world units; 0 until the way has been found.");
    c.Method<&NavMeshAgent::SetDestination>("SetDestination")
        .Doc("point",
             "Walks to the world position `point`; the way is found in its next update, and ends as near as it can "
             "get.");
    c.Method<&NavMeshAgent::ResetPath>("ResetPath")
        .Doc("Drops the destination and the way, so that it stands where it is.");
}
VORPEL_REGISTER_ENGINE(NavMeshAgent);

void NavMeshAgent::SetDestination(const Vector3& point) {
    if (!IsFinite(point)) throw Error("The destination given to \"{}\" is not finite", Name());
    // Scripts may set the same destination in every frame without losing the way already found.
    if (destination == point) return;
    ResetPath();
    destination = point;
}

void NavMeshAgent::ResetPath() {
    destination.reset();
    // Without a mesh `IsWayGood` is false, which is what makes the next update search.
    mesh.reset();
    way.clear();
    remainingDistance = 0;
}

void NavMeshAgent::Update() {
    if (!destination) return;
    if (!IsWayGood()) FindWay();

    // A negative `stoppingDistance` counts as 0, or the agent would aim past the end of its way.
    const float toGo = remainingDistance - std::max(0.0f, stoppingDistance);
    if (toGo <= 0) return;
    // The speed from which `braking` comes to rest in just `toGo`: at a speed of 3.5 it begins to
    // matter 3.5² / 16, about 0.77 units, before the end.
    const float pace = autoBraking ? std::min(speed, std::sqrt(2 * braking * toGo)) : speed;
    // The clamp keeps a long frame from overshooting, and a negative speed from walking backwards.
    Walk(Clamp(pace * Time::Delta(), 0.0f, toGo));
}

bool NavMeshAgent::IsWayGood() const {
    // Comparing pointers is enough: the agent shares ownership of its old mesh, so a new one
    // cannot turn up at the same address.
    return mesh && surface && surface->GetMesh() == mesh && transform().Position() == leftAt;
}

void NavMeshAgent::FindWay() {
    // Copied because `ResetPath` clears it. It is put back only once the agent is known to stand
    // on a mesh, so a failure is reported once and not in every update.
    const Vector3 goal = *destination;
    ResetPath();
    leftAt = transform().Position();
    surface = NavMeshSurface::Near(leftAt, snapRange);
    const auto ground = surface ? surface->GetMesh() : nullptr;
    const auto from = ground ? ground->Nearest(leftAt, snapRange) : std::nullopt;
    if (!from) throw Error("The agent \"{}\" is not on a navigation mesh", Name());

    destination = goal;
    mesh = ground;
    way = mesh->FindWay(*from, NearestAtAnyRange(*mesh, goal).value_or(*from));
    // Reversed so that places passed are cheap to drop with `pop_back`.
    std::ranges::reverse(way);
    for (std::size_t i = 1; i < way.size(); ++i)
        remainingDistance += glm::distance(way[i - 1].position, way[i].position);
}

// Needs at least two places in `way`, which `Update` ensures by calling it only while some
// distance remains.
void NavMeshAgent::Walk(float distance) {
    remainingDistance -= distance;
    Vector3 heading;
    while (way.size() > 1) {
        heading = way[way.size() - 2].position - way.back().position;
        const float leg = glm::length(heading);
        // With legs of 1.5 and 3, a distance of 2 uses up the first and goes 0.5 / 3 along the
        // second. Once nothing remains, the legs left over by rounding are dropped as well. A leg
        // of no length is dropped too, so the division is never by 0.
        if (leg > distance && remainingDistance > 0) {
            way.back().position += heading * (distance / leg);
            break;
        }
        distance = std::max(distance - leg, 0.0f);
        way.pop_back();
    }
    if (way.size() == 1) remainingDistance = 0;

    transform().SetPosition(mesh->OnGround(way.back()));
    TurnTowards(heading);
    // Read back rather than computed, because `IsWayGood` compares it exactly with what the
    // transform reports.
    leftAt = transform().Position();
}

void NavMeshAgent::TurnTowards(Vector3 heading) {
    // Flattened so that slopes do not tip the object. A purely vertical leg leaves no heading and
    // no turn.
    heading = Normalized(Vector3(heading.x, 0, heading.z));
    if (!(angularSpeed > 0) || heading == Vector3(0)) return;
    // `slerp` wants a share of the turn: 360 degrees a second over 1/60 s is 6 degrees, so with 90
    // to go the share is 1/15.
    const float share = Clamp01(DivideOr(angularSpeed * Time::Delta(), Angle(transform().Forward(), heading), 1));
    transform().SetRotation(glm::slerp(transform().Rotation(), LookRotation(heading), share));
}

} // namespace vorpel
