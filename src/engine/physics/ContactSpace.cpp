/*
 * Finds touching boxes and ray hits with the help of a Bullet tree that holds a loosened bound for
 * each usable box. `Move` only records the new box and sets marks; `Step` turns the marks into
 * pairs, runs the exact test where a member of a pair has moved, and returns what changed. An id
 * given up by `Remove` waits in `removedIds` until `Step` has ended the pairs that name it, so a
 * new box cannot inherit old contacts. `Raycast` reads the boxes as the last `Move` left them and
 * needs no `Step` first.
 */
#include "engine/physics/ContactSpace.h"

#include <algorithm>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <LinearMath/btAabbUtil2.h>

namespace vorpel {
namespace {

using BodyId = ContactSpace::BodyId;

/// How far a box may move before its place in the tree changes.
constexpr float slack = 0.5f;

/// Beyond this the products of the box test would overflow.
constexpr float farthest = 1e9f;

btVector3 ToBullet(const Vector3& vector) {
    return {vector.x, vector.y, vector.z};
}

btTransform PoseOf(const Box& box) {
    const Quaternion& turn = box.rotation;
    return btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(box.center));
}

btDbvtVolume BoundOf(const Box& box) {
    btVector3 lowest, highest;
    btTransformAabb(ToBullet(box.halfSize), 0, PoseOf(box), lowest, highest);
    return btDbvtVolume::FromMM(lowest, highest);
}

// A NaN compares false and an infinity is not below the limit, so this refuses non-finite vectors
// as well as distant ones.
bool IsInRange(const Vector3& vector) {
    return glm::all(glm::lessThan(glm::abs(vector), Vector3(farthest)));
}

// The length check refuses a NaN rotation, and one of length zero, which has no inverse for
// `Enter` to use.
bool IsUsable(const Box& box) {
    const float turnLength = glm::length(box.rotation);
    return IsInRange(box.center) && IsInRange(box.halfSize) && turnLength > 0.5f && turnLength < 2;
}

bool BoxesTouch(const Box& a, const Box& b) {
    struct Result final : btDiscreteCollisionDetectorInterface::Result {
        void setShapeIdentifiersA(int, int) override {}
        void setShapeIdentifiersB(int, int) override {}
        void addContactPoint(const btVector3&, const btVector3&, btScalar distance) override {
            // Several points may be reported; one at a distance of zero or less is enough.
            touching |= distance <= 0;
        }
        bool touching = false;
    } result;

    const btBoxShape shapeA(ToBullet(a.halfSize)), shapeB(ToBullet(b.halfSize));
    btDiscreteCollisionDetectorInterface::ClosestPointInput poses;
    poses.m_transformA = PoseOf(a);
    poses.m_transformB = PoseOf(b);
    btBoxBoxDetector(&shapeA, &shapeB).getClosestPoints(poses, result, nullptr);
    return result.touching;
}

/// Where the ray enters the box: it is inside while it is between all three pairs of faces.
std::optional<ContactSpace::Hit> Enter(const Ray& ray, float reach, const Box& box, BodyId body) {
    // In the box's own axes its faces lie at plus and minus `halfSize`. Turning by a unit rotation
    // keeps lengths, so distances found here hold in the world too.
    const Quaternion toLocal = glm::inverse(box.rotation);
    const Vector3 origin = toLocal * (ray.origin - box.center);
    const Vector3 direction = toLocal * ray.direction;
    // The ray is inside all three pairs of faces from the latest entry to the earliest exit. For
    // half size 1 and a ray from x = -5 along +x, entry is (-1 + 5) / 1 = 4 and exit is (1 + 5) /
    // 1 = 6, unless `reach` is shorter.
    float entry = -1, exit = reach;
    Vector3 normal;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces either misses the box or is not limited by them;
        // dividing by zero is avoided.
        if (direction[i] == 0) {
            if (std::abs(origin[i]) > box.halfSize[i]) return std::nullopt;
            continue;
        }
        const float side = direction[i] > 0 ? -1 : 1;
        const float toNearFace = (side * box.halfSize[i] - origin[i]) / direction[i];
        exit = std::min(exit, (-side * box.halfSize[i] - origin[i]) / direction[i]);
        if (toNearFace > entry) {
            entry = toNearFace;
            normal = {};
            normal[i] = side;
        }
    }
    // A negative entry means that the ray starts inside the box or that the box is behind it. An
    // entry after the exit means that the ray misses, or that the box lies beyond `reach`.
    if (entry < 0 || entry > exit) return std::nullopt;
    return ContactSpace::Hit{body, entry, box.rotation * normal};
}

/// Hands the tree's leaves to a function, by body.
template <class Visit>
struct LeafVisitor final : btDbvt::ICollide {
    explicit LeafVisitor(Visit visit) : visit(std::move(visit)) {}
    void Process(const btDbvtNode* leaf) override { visit(static_cast<BodyId>(leaf->dataAsInt)); }
    Visit visit;
};

} // namespace

// The tree holds `looseBound`; `bound` fits the box itself. A null `leaf` means the body is
// outside the tree, as a free id and an unusable box both are.
struct ContactSpace::Body {
    btDbvtVolume bound;
    btDbvtVolume looseBound;
    Box box;
    btDbvtNode* leaf = nullptr;
    bool moved = false;
    bool needsPairs = false;
};

ContactSpace::ContactSpace() : tree(std::make_unique<btDbvt>()) {}

// Defined here because destroying the members needs the complete types `btDbvt` and `Body`.
ContactSpace::~ContactSpace() = default;

BodyId ContactSpace::Add(const Box& box) {
    if (freeIds.empty()) {
        freeIds.push_back(static_cast<BodyId>(bodies.size()));
        bodies.emplace_back();
    }
    const BodyId id = freeIds.back();
    freeIds.pop_back();
    Move(id, box);
    return id;
}

void ContactSpace::Move(BodyId id, const Box& box) {
    Body& body = bodies[id];
    // The leaf is checked as well, since a body outside the tree has to be inserted even if its
    // stored box happens to be equal.
    if (body.leaf && body.box == box) return;
    if (!IsUsable(box)) return LeaveTree(body);

    body.box = box;
    body.bound = BoundOf(box);
    body.moved = true;
    // With a slack of 0.5, a box shifted by 0.3 still lies in its loose bound and the tree stays
    // as it is; shifted by 0.6 it does not. `moved` is already set by now, so existing pairs are
    // tested again in both cases.
    if (body.leaf && body.looseBound.Contain(body.bound)) return;

    body.looseBound = body.bound;
    body.looseBound.Expand(ToBullet(Vector3(slack)));
    body.needsPairs = true;
    if (body.leaf) {
        tree->update(body.leaf, body.looseBound);
    } else {
        body.leaf = tree->insert(body.looseBound, nullptr);
        body.leaf->dataAsInt = static_cast<int>(id);
    }
}

void ContactSpace::Remove(BodyId id) {
    LeaveTree(bodies[id]);
    removedIds.push_back(id);
}

// The leaf is removed before the reset forgets its pointer. The reset also clears `moved`, so
// `Step` recognises such a body by its null leaf.
void ContactSpace::LeaveTree(Body& body) {
    if (body.leaf) tree->remove(body.leaf);
    body = {};
}

void ContactSpace::FindPairs(BodyId id) {
    LeafVisitor visitor([&](BodyId other) {
        // The smaller id comes first, so bodies 3 and 7 give the same key whichever of them is
        // searched from, and the pair is listed once.
        const Pair pair{std::min(id, other), std::max(id, other)};
        if (other != id && pairKeys.insert(pair.Key()).second) pairs.push_back(pair);
    });
    tree->collideTV(tree->m_root, bodies[id].looseBound, visitor);
}

const std::vector<ContactSpace::Change>& ContactSpace::Step() {
    // Boxes that are added in rows make a lopsided tree; each pass puts one of them in a better place.
    const auto strays = std::ranges::count(bodies, true, &Body::needsPairs);
    // One pass for every four strays, rounded up: 0 gives 0, 1 gives 1 and 5 gives 2.
    tree->optimizeIncremental(static_cast<int>(strays + 3) / 4);
    for (BodyId id = 0; id < bodies.size(); ++id) {
        if (std::exchange(bodies[id].needsPairs, false)) FindPairs(id);
    }

    changes.clear();
    begun.clear();
    std::size_t kept = 0;
    for (Pair pair : pairs) {
        const Body &first = bodies[pair.first], &second = bodies[pair.second];
        const bool near = first.leaf && second.leaf && Intersect(first.looseBound, second.looseBound);
        // A pair that is no longer near is handled even if neither body is marked as moved, so
        // that its contact ends when a body has left the tree.
        if (!near || first.moved || second.moved) {
            // The cheap bound tests come first and spare most distant pairs the exact one.
            const bool touching = near && Intersect(first.bound, second.bound) && BoxesTouch(first.box, second.box);
            if (touching != pair.touching) (touching ? begun : changes).push_back({pair.first, pair.second, touching});
            pair.touching = touching;
        }
        if (near) {
            // Closes the gaps in place: if the second of three pairs is dropped, the third takes
            // its slot. `pair` is a copy, so this write also stores its new `touching`.
            pairs[kept++] = pair;
        } else {
            // Without this the pair could not be listed again when a renewed loose bound brings
            // the two together.
            pairKeys.erase(pair.Key());
        }
    }
    pairs.resize(kept);

    for (Body& body : bodies) body.moved = false;
    freeIds.insert(freeIds.end(), removedIds.begin(), removedIds.end());
    removedIds.clear();
    changes.insert(changes.end(), begun.begin(), begun.end());
    return changes;
}

std::optional<ContactSpace::Hit> ContactSpace::Raycast(const Ray& ray, float reach,
                                                       const std::function<bool(BodyId)>& accepts) const {
    // An infinite reach is cut here, so that the end point stays finite. The negated comparison
    // below also refuses a NaN.
    reach = std::min(reach, farthest);
    if (!(reach > 0) || !IsInRange(ray.origin) || !IsFinite(ray.direction)) return std::nullopt;

    std::optional<Hit> nearest;
    LeafVisitor visitor([&](BodyId id) {
        // An accepted hit shortens the reach for the boxes that follow, so a later hit is never
        // farther than the one it replaces.
        const auto hit = Enter(ray, nearest ? nearest->distance : reach, bodies[id].box, id);
        if (hit && accepts(id)) nearest = hit;
    });
    const Vector3 end = ray.At(reach);
    // A zero direction, or a reach too short to change the coordinates, leaves no line for the
    // tree to follow.
    if (end != ray.origin) btDbvt::rayTest(tree->m_root, ToBullet(ray.origin), ToBullet(end), visitor);
    return nearest;
}

} // namespace vorpel
