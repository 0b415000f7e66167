/*
 * Keeps each object's local position, rotation and scale and its links in the tree, and works out
 * the world placement on demand. A setter checks its value, stores it and marks the transform and
 * all below it stale; `LocalToWorld` later rebuilds the cached matrix, parents first. The setters
 * in world space convert through the parent and end in the local ones. A change of parent goes
 * through `MoveUnder`, which unlinks, relinks and then restores the placement. Two counters in the
 * kernel let others notice moves and tree changes cheaply.
 */
#include "engine/world/Transform.h"

#include <climits>

#include "engine/world/Behaviour.h"
#include "engine/world/Scene.h"
#include "engine/world/World.h"

namespace vorpel {
namespace {

/// The tree is walked by recursion, and a script must not be able to exhaust the stack.
constexpr int deepestLevel = 1000;

// Works axis by axis, with 0 for an axis that has nothing to divide by: (6, 4, 5) by (2, 0, 5)
// gives (3, 0, 1).
Vector3 DivideOrZero(const Vector3& a, const Vector3& b) {
    return {DivideOr(a.x, b.x, 0), DivideOr(a.y, b.y, 0), DivideOr(a.z, b.z, 0)};
}

} // namespace

void Transform::Describe(Class<Transform, Component>& c) {
    c.Doc(
        "Where an object is, how it is turned and scaled, and its place in the tree of objects. Values that are not "
        "finite are errors.");
    c.Property<&Transform::LocalPosition, &Transform::SetLocalPosition>("localPosition", Authored | Scripted)
        .Doc("Its position in its parent's space, or in the world for a root.");
    c.Property<&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles>("localEulerAngles", Authored | Scripted)
        .Doc("Its rotation against its parent in degrees about x, y and z, each read back in [0, 360).");
    c.Property<&Transform::LocalScale, &Transform::SetLocalScale>("localScale", Authored | Scripted)
        .Doc("Its scale along its own x, y and z against its parent; 1 is its natural size.");
    c.Property<&Transform::LocalRotation, &Transform::SetLocalRotation>("localRotation")
        .Doc("Its rotation against its parent; a rotation set is made of unit length first.");
    c.Property<&Transform::Position, &Transform::SetPosition>("position")
        .Doc("Its position in the world; setting it moves it there whatever its parents are.");
    c.Property<&Transform::Rotation, &Transform::SetRotation>("rotation").Doc("Its rotation in the world.");
    c.Property<&Transform::EulerAngles, &Transform::SetEulerAngles>("eulerAngles")
        .Doc("Its rotation in the world in degrees about x, y and z, each read back in [0, 360).");
    c.Property<&Transform::Forward, &Transform::SetForward>("forward").Doc(
        "Where its z axis points in the world; setting it turns it that way, and a zero vector changes nothing.");
    c.Property<&Transform::Right>("right").Doc("Where its x axis points in the world, a unit vector.");
    c.Property<&Transform::Up>("up").Doc("Where its y axis points in the world, a unit vector.");
    c.Property<&Transform::LossyScale>("lossyScale")
        .Doc("Its scale in the world along its own axes, as far as its parents' rotations and scales allow one.");
    c.Method<&Transform::LookAt>("LookAt").Doc(
        "point",
        "Turns it so that its z axis points at the world position `point`, its y axis towards the world's up.");
    c.Method<&Transform::TransformPoint>("TransformPoint")
        .Doc("point", "The world position of `point` given in this object's space.");
    c.Method<&Transform::InverseTransformPoint>("InverseTransformPoint")
        .Doc("point", "The world position `point` in this object's space; an axis scaled to nothing gives 0.");

    c.Property(
         "parent", [](Transform& self) { return self.parent; },
         [](Transform& self, Transform* newParent) { self.SetParent(newParent); })
        .Doc(
            "The transform it hangs below, nil for a root. Setting it keeps the world placement, as `SetParent` does.");
    c.Property<&Transform::Root>("root").Doc("The topmost transform above it, or itself for a root.");
    c.Property<&Transform::ChildCount>("childCount").Doc("How many transforms hang directly below it.");
    c.Method<&Transform::SetParent>("SetParent")
        .Defaults(true)
        .Doc("parent, keepWorld",
             "Moves it below `parent`, last of its children, or makes it a root for nil; "
             "`keepWorld` keeps its world placement, else its local one.");
    c.Method<&Transform::IsChildOf>("IsChildOf").Doc("other", "True if it is `other` or lies anywhere below it.");
    c.Method<&Transform::GetChild>("GetChild")
        .Doc("index", "The child at the 0-based `index`, in sibling order; an index outside is an error.");
    c.Method<&Transform::Find>("Find").Doc(
        "path",
        "The descendant at `path`, children's names joined by `/`, such as \"panel/ok\"; nil if there is none.");
    c.Method<&Transform::SiblingIndex>("GetSiblingIndex")
        .Doc("Its 0-based place among its parent's children, or among the scene's roots.");
    c.Method<&Transform::SetSiblingIndex>("SetSiblingIndex")
        .Doc("index",
             "Moves it to the 0-based `index` among its siblings; beyond the last, or negative, makes it last.");
    c.Method<&Transform::SetAsFirstSibling>("SetAsFirstSibling")
        .Doc("Moves it first among its siblings, so that a canvas draws it beneath them.");
    c.Method<&Transform::SetAsLastSibling>("SetAsLastSibling")
        .Doc("Moves it last among its siblings, so that a canvas draws it over them.");
}
VORPEL_REGISTER_ENGINE(Transform);

void Transform::Require(bool isFinite, const char* what) const {
    if (!isFinite) throw Error("The {} given to \"{}\" is not finite", what, Name());
}

// The hook runs even if the position is the one it already had, because `Place` returns early
// without telling.
void Transform::SetLocalPosition(const Vector3& position) {
    Place(position);
    OnPositionSet();
}

void Transform::Place(const Vector3& position) {
    Require(IsFinite(position), "position");
    if (position == localPosition) return;
    localPosition = position;
    MarkMoved();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    // One test covers all four parts, since a NaN or an infinity in one of them spoils the dot
    // product. A finite part as large as 1e20 is refused too, because its square overflows a
    // float.
    Require(std::isfinite(glm::dot(rotation, rotation)), "rotation");
    // glm turns a zero quaternion into the identity here, so the stored rotation is of unit
    // length, which `WorldToLocal` and `SetRotation` rely on when they invert by conjugate.
    const Quaternion unit = glm::normalize(rotation);
    if (unit == localRotation) return;
    localRotation = unit;
    MarkMoved();
}

void Transform::SetLocalScale(const Vector3& scale) {
    Require(IsFinite(scale), "scale");
    if (scale == localScale) return;
    localScale = scale;
    MarkMoved();
}

Quaternion Transform::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

Vector3 Transform::LossyScale() const {
    if (!parent) return localScale;
    // Taking the world rotation out of the world matrix leaves the scale on the diagonal. Below a
    // parent scaled (2, 1, 1), a child turned 90 degrees about z reads (1, 2, 1). Other angles
    // there also give skew, which lies off the diagonal and is dropped.
    const glm::mat3 unturned = glm::transpose(glm::mat3_cast(Rotation())) * glm::mat3(LocalToWorld());
    return {unturned[0][0], unturned[1][1], unturned[2][2]};
}

void Transform::SetPosition(const Vector3& position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quaternion& rotation) {
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void Transform::SetForward(const Vector3& direction) {
    if (Normalized(direction) != Vector3(0)) SetRotation(LookRotation(direction));
}

const Matrix& Transform::LocalToWorld() const {
    // The parent's matrix is brought up to date first, through the same call. `version` rises per
    // rebuild, not per move: two moves followed by one read raise it by one.
    if (isStale) {
        localToWorld = Compose(localPosition, localRotation, localScale);
        if (parent) localToWorld = parent->LocalToWorld() * localToWorld;
        isStale = false;
        ++version;
    }
    return localToWorld;
}

// Inverts the parts in reverse order instead of inverting the matrix, which would fail for a scale
// of 0. At position (5, 0, 0) with scale 2 and no rotation, the world point (9, 0, 0) becomes (4,
// 0, 0) and then (2, 0, 0). Nothing is cached, so each call climbs to the root.
Matrix Transform::WorldToLocal() const {
    const Matrix unscale = Compose({}, {}, DivideOrZero(Vector3(1), localScale));
    const Quaternion unturn = glm::conjugate(localRotation);
    const Matrix parentToLocal = unscale * Compose(unturn * -localPosition, unturn, Vector3(1));
    return parent ? parentToLocal * parent->WorldToLocal() : parentToLocal;
}

std::uint32_t Transform::Version() const {
    // Called for its effect: a pending move gets its new number only when the matrix is rebuilt.
    LocalToWorld();
    return version;
}

std::uint64_t Transform::MoveCount() {
    return World::Kernel().moveCount;
}

std::uint64_t Transform::TreeChangeCount() {
    return World::Kernel().treeChangeCount;
}

void Transform::NoteTreeChange() {
    ++World::Kernel().treeChangeCount;
}

void Transform::MarkMoved() {
    // Counted before `MarkStale`, which stops early on a transform that is stale already; that
    // move must count too.
    ++World::Kernel().moveCount;
    MarkStale();
}

// Stopping early is right only because a child's rebuild refreshes its parent first, so no fresh
// transform hangs below a stale one. Whatever clears `isStale` or links a child must keep it so.
void Transform::MarkStale() {
    // Everything below a stale transform is stale already.
    if (std::exchange(isStale, true)) return;
    for (Transform* child : children) child->MarkStale();
}

Transform& Transform::Root() {
    return parent ? parent->Root() : *this;
}

// The present parent is no change: nothing is reported and the order among siblings stays.
// Otherwise the reports go out after the move is complete, first to the object and those below it,
// then to the old parent and the new one.
void Transform::SetParent(Transform* newParent, bool keepWorld) {
    if (newParent == parent) return;
    Transform* oldParent = parent;
    MoveUnder(newParent, keepWorld);
    gameObject().NotifyBelow(&Behaviour::OnTransformParentChanged);
    if (oldParent) oldParent->gameObject().Notify(&Behaviour::OnTransformChildrenChanged);
    if (newParent) newParent->gameObject().Notify(&Behaviour::OnTransformChildrenChanged);
}

void Transform::MoveUnder(Transform* newParent, bool keepWorld) {
    // Both checks come before the first change, so a refusal leaves the tree as it was.
    if (gameObject().IsDying()) throw Error("\"{}\" cannot change its parent while it is being destroyed", Name());
    if (newParent) CheckParent(*newParent);

    // Read while the old parents still apply; after `Unlink` these would give other values.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();

    // Must come before `Unlink`, since for a null parent `Root()` has to climb the old parents.
    gameObject().TakeStandingOf((newParent ? newParent->Root() : Root()).gameObject(), newParent != nullptr);
    Unlink();
    parent = newParent;
    // `Siblings` goes by `parent`, which is therefore set first. An object outside the scene is
    // not listed among the roots.
    if (parent || gameObject().IsInScene()) Siblings().push_back(this);
    // The reads above have just cached a matrix under the old parents, which this discards.
    MarkMoved();

    OnNewParent();
    // The setters would refuse a placement that is not finite, so the local values stay instead.
    if (keepWorld && IsFinite(position) && IsFinite(scale)) {
        Guarded([&] {
            SetRotation(rotation);
            // With a local scale of 1, `LossyScale` shows what the new parents contribute,
            // measured along the axes that the rotation just set. For a world scale of 6 below a
            // parent of scale 2 it reads 2, and the local scale becomes 3. An axis that the
            // parents scale to nothing gets 0.
            SetLocalScale(Vector3(1));
            SetLocalScale(DivideOrZero(scale, LossyScale()));
            SetPosition(position);
        });
    }

    // Comes last, so that what wakes finds its final parent and placement.
    gameObject().RefreshActivity();
}

void Transform::CheckParent(const Transform& newParent) const {
    // `IsChildOf` is true for the transform itself, so this refuses both itself and its
    // descendants. A loop in the tree would make the recursive walks endless.
    if (newParent.IsChildOf(*this)) throw Error("\"{}\" cannot become a child of itself", Name());
    if (newParent.gameObject().refusesChildren) throw Error("The parent \"{}\" has been destroyed", newParent.Name());
    // Adds the levels of the moved subtree, itself included, to those from the new parent up to
    // the root. A subtree of 3 levels fits below a parent on level 997, making 1000, but not below
    // one on level 998.
    int levels = Height();
    for (const Transform* above = &newParent; above; above = above->parent) ++levels;
    if (levels > deepestLevel) throw Error("Objects cannot be nested more than {} deep", deepestLevel);
}

int Transform::Height() const {
    int below = 0;
    for (const Transform* child : children) below = std::max(below, child->Height());
    return below + 1;
}

// Goes by the present `parent`, so callers must ask before they change it. A root outside the
// scene is missing from the list it gets, and they have to allow for that.
std::vector<Transform*>& Transform::Siblings() const {
    return parent ? parent->children : Scene::MutableRoots();
}

void Transform::Unlink() {
    // From the back, since it is usually the newest that moves. A parent that is destroyed loses its oldest first.
    std::vector<Transform*>& siblings = Siblings();
    const bool isOldest = !siblings.empty() && siblings.front() == this;
    const auto entry = isOldest ? std::prev(siblings.rend()) : std::find(siblings.rbegin(), siblings.rend(), this);
    // `base()` of a reverse iterator points one past its element, hence the `next`: for C in [A,
    // B, C] it yields C itself. `rend` means it was not listed, and there is nothing to erase.
    if (entry != siblings.rend()) siblings.erase(std::next(entry).base());
    parent = nullptr;
    NoteTreeChange();
}

bool Transform::IsChildOf(const Transform& other) const {
    return this == &other || (parent && parent->IsChildOf(other));
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) throw Error("\"{}\" has no child {}", Name(), index);
    return *children[index];
}

// Takes one name off the path per level. Where siblings share a name, each is tried in order: for
// "a/b", a first `a` without a `b` does not stop the search in a second. A child whose own name
// contains a slash cannot be found.
Transform* Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Transform* child : children) {
        if (child->Name() != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

int Transform::SiblingIndex() const {
    const auto entry = std::find(Siblings().begin(), Siblings().end(), this);
    // An unlisted root has no place and reports 0.
    return entry != Siblings().end() ? static_cast<int>(entry - Siblings().begin()) : 0;
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>& siblings = Siblings();
    const auto from = std::find(siblings.begin(), siblings.end(), this);
    if (from == siblings.end()) return;
    const int last = static_cast<int>(siblings.size()) - 1;
    // The index is the place it has after the move; a negative one, or one beyond the end, means
    // the last.
    const auto to = siblings.begin() + (index < 0 ? last : std::min(index, last));
    if (to == from) return;
    if (to < from) {
        // Shifts those between by one and keeps their order. In [A, B, C, D], moving D to 1 gives
        // [A, D, B, C]; in the other branch, moving A to 2 gives [B, C, A, D].
        std::rotate(to, from, from + 1);
    } else {
        std::rotate(from, from + 1, to + 1);
    }
    NoteTreeChange();
    if (parent) parent->gameObject().Notify(&Behaviour::OnTransformChildrenChanged);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(INT_MAX);
}

RectTransform* Transform::AsRect() {
    return As<RectTransform>();
}

void Transform::Dispose() {
    ObjectStore::DestroyNow(gameObject());
}

} // namespace vorpel
