/*
 * Builds, switches, searches, copies and destroys the objects of the scene tree, whose links are
 * kept by the transforms. An object starts dormant and comes to life when it is put under a parent
 * or enters the scene as a root. Activity flows downwards: `SpreadActivity` first updates the
 * flags of the whole subtree, then `Reconcile` runs the steps of the behaviours affected. Since
 * steps may change the tree, the behaviours or components to call are gathered into a list before
 * the first one runs.
 */
#include "engine/world/GameObject.h"

#include "engine/base/ScopeExit.h"
#include "engine/object/AuthoredCopy.h"
#include "engine/world/Behaviour.h"
#include "engine/world/Layers.h"
#include "engine/world/Scene.h"
#include "engine/world/World.h"

namespace vorpel {
namespace {

/// Borrowed for the length of one walk over the tree, so that a walk allocates nothing once the lists have grown.
/// Steps that run during a walk may start walks of their own.
class BehaviourList {
public:
    BehaviourList() {
        std::vector<std::vector<Behaviour*>>& spare = World::Kernel().spareBehaviourLists;
        if (spare.empty()) return;
        // Taken out of the pool, so a nested walk gets another list or starts an empty one.
        behaviours = std::move(spare.back());
        spare.pop_back();
    }

    ~BehaviourList() {
        // Clearing keeps the capacity, and the next borrower counts on an empty list.
        behaviours.clear();
        World::Kernel().spareBehaviourLists.push_back(std::move(behaviours));
    }

    std::vector<Behaviour*> behaviours;
};

void RunOnWoken(const std::vector<Behaviour*>& behaviours, void (Behaviour::*step)()) {
    for (Behaviour* behaviour : behaviours) {
        // Tested at each one's turn, since an earlier step may have begun to destroy a later
        // behaviour or its object.
        if (behaviour->HasWoken() && !behaviour->IsDying() && !behaviour->gameObject().IsDying()) {
            Guarded([&] { (behaviour->*step)(); });
        }
    }
}

} // namespace

// What one cloning shares through the recursion of `CloneTree`: the pairs of original and clone,
// the components whose fields are still to be copied, and the clone of the object that the caller
// asked about.
struct GameObject::Cloning {
    AuthoredCopy fields;
    std::vector<std::pair<Component*, Component*>> components;
    const Object* wanted;
    Object* counterpart = nullptr;

    void Pair(const Object& original, Object& clone) {
        fields.Redirect(original, clone);
        if (&original == wanted) counterpart = &clone;
    }
};

void GameObject::Describe(Class<GameObject, Object>& c) {
    c.Doc("An object of the scene: a transform and its components. It lives until it is destroyed.");
    c.Constructor([](std::string name) { return &Create(std::move(name)); })
        .Defaults("GameObject")
        .Doc("name", "A new active root object in the scene at the origin, with a transform and nothing else.");
    c.Property<&GameObject::transform>("transform").Doc("Its transform, always its first component.");
    c.Property("gameObject", [](GameObject& self) {
         return &self;
     }).Doc("The object itself, so that code may take a component or an object alike.");
    c.Property<&GameObject::ActiveSelf>("activeSelf")
        .Doc("Its own switch, as `SetActive` left it, whatever its parents'.");
    c.Property<&GameObject::ActiveInHierarchy>("activeInHierarchy")
        .Doc("True when it is in the scene and it and every object above it are active, so that its components run.");
    c.Property<&GameObject::Layer, &GameObject::SetLayer>("layer").Doc(
        "Its layer, 0 to 31, which cameras and rays select by; another number is an error.");
    c.Method<&GameObject::SetActive>("SetActive")
        .Doc("active", "Switches it on or off; its components below wake, enable or disable before this returns.");
    c.Method("AddComponent", [](GameObject& self, const ClassInfo& type) { return &self.AddComponent(type); })
        .Doc("type",
             "Adds a new `type`, and first those it requires; on an active object it wakes before this returns.");
    c.Method<&GameObject::Find>("GetComponent")
        .Doc("type", "The first of its components that is a `type`, in the order added; nil if none is.");
    c.Method<&GameObject::FindAll>("GetComponents")
        .Doc("type", "All its components that are a `type`, in the order added; an empty list if none is.");
    c.Method<&GameObject::FindAbove>("GetComponentInParent")
        .Doc("type", "The first `type` on this object, else on its parent, and so on up to the root; nil if none.");
    c.Method<&GameObject::FindBelow>("GetComponentInChildren")
        .Defaults(false)
        .Doc("type, includeInactive",
             "The first `type` on this object or below, depth first; inactive children are "
             "searched only if `includeInactive`.");
    c.Method<&GameObject::FindAllBelow>("GetComponentsInChildren")
        .Defaults(false)
        .Doc("type, includeInactive",
             "Every `type` on this object and below, depth first; inactive children's only "
             "if `includeInactive`.");
    c.Method<&Scene::Find>("Find").Doc(
        "path",
        "The active object named by `path`: its first name may be any active object's, the rest, after each "
        "`/`, a child's. Nil if none.");
}
VORPEL_REGISTER_ENGINE(GameObject);

GameObject::GameObject(std::string name) {
    OutliveHandles();
    SetName(std::move(name));
    ObjectStore::Expect(ClassOf<Transform>());
    // A `RectTransform` from the start, though the store is told to expect a `Transform`. Adding a
    // `RectTransform` later then only has to reveal it, and pointers to the transform stay good.
    place = new RectTransform;
    place->host = this;
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
    GameObject& made = CreateDormant(std::move(name));
    if (parent) {
        made.Place().SetParent(parent, false);
    } else {
        made.EnterScene();
    }
    return made;
}

// Makes an object that is in no scene and under no parent, so that it can be filled before
// anything on it wakes. `Expect` must stand directly before the allocation it announces.
GameObject& GameObject::CreateDormant(std::string name) {
    ObjectStore::Expect(ClassOf<GameObject>());
    return *new GameObject(std::move(name));
}

void GameObject::EnterScene() {
    // The exchange comes last, so that only a root that is not dying gets marked. A second call
    // finds the mark and adds no second entry to the roots.
    if (Place().Parent() || IsDying() || std::exchange(isInScene, true)) return;
    Scene::MutableRoots().push_back(&Place());
    RefreshActivity();
}

bool GameObject::IsInScene() const {
    // Only the root's flag counts; that of an object further down is not looked at.
    return Place().Root().gameObject().isInScene;
}

void GameObject::TakeStandingOf(const GameObject& root, bool asChild) {
    isInScene = root.isInScene;
    // Being kept is a matter for roots, so an object that goes in as a child loses the mark.
    isKept = !asChild && root.isKept;
}

void GameObject::SetActive(bool active) {
    // Under an inactive parent this changes only the switch; the steps follow when the parent
    // becomes active.
    activeSelf = active;
    RefreshActivity();
}

void GameObject::SetLayer(int newLayer) {
    if (newLayer < 0 || newLayer >= Layers::count) throw Error("There is no layer {}", newLayer);
    if (std::exchange(layer, newLayer) != newLayer) Transform::NoteTreeChange();
}

// The whole tree learns of the change before any step runs, so that each step sees it as it is going to be.
void GameObject::RefreshActivity() {
    BehaviourList affected;
    SpreadActivity(affected.behaviours);
    // `Reconcile` looks at the state of the moment, so when an earlier step has switched something
    // back, the later behaviours follow the newest state.
    for (Behaviour* behaviour : affected.behaviours) behaviour->Reconcile();
}

void GameObject::SpreadActivity(std::vector<Behaviour*>& affected) {
    const Transform* parent = Place().Parent();
    const bool isAllowed = parent ? parent->gameObject().activeInHierarchy : isInScene;
    const bool isActive = isAllowed && activeSelf && !IsDying();
    // An unchanged flag means that nothing below can change either. If A is switched off above B,
    // which is off already, the walk ends at B and never visits B's children. The flag is set
    // before the children are visited because they read it.
    if (std::exchange(activeInHierarchy, isActive) == isActive) return;
    Transform::NoteTreeChange();
    AppendComponents(affected);
    for (const Transform* child : Place().Children()) child->gameObject().SpreadActivity(affected);
}

void GameObject::Notify(void (Behaviour::*step)()) {
    BehaviourList own;
    AppendComponents(own.behaviours);
    RunOnWoken(own.behaviours, step);
}

void GameObject::NotifyBelow(void (Behaviour::*step)()) {
    BehaviourList below;
    // Inactive objects are visited too, since a woken component hears these steps even while it is
    // off. Returning true keeps the walk going.
    Visit(true, [&](const GameObject& each) {
        each.AppendComponents(below.behaviours);
        return true;
    });
    RunOnWoken(below.behaviours, step);
}

Component& GameObject::AddComponent(const ClassInfo& type) {
    if (!type.Is(ClassOf<Component>())) throw Error("{} is no component", type.name);
    // An object has one transform for life, so asking for another gives the one it has.
    if (type.Is(ClassOf<Transform>())) {
        if (type.Is(ClassOf<RectTransform>())) Place().Reveal();
        return Place();
    }
    for (const auto required : type.requirements) {
        // Goes down the chain first: if A requires B and B requires C, they are attached and woken
        // as C, B, A. A derived type that is already there meets the requirement.
        if (!Find(required())) AddComponent(required());
    }
    Component& added = Attach(type);
    // Needs `host`, which `Attach` has set by now. On an inactive object nothing wakes yet; that
    // comes with a later `RefreshActivity`.
    if (auto* behaviour = added.As<Behaviour>()) behaviour->Reconcile();
    return added;
}

// Neither adds required types nor wakes the component. `CloneTree` depends on that, because a
// clone must have its fields before its `Awake`.
Component& GameObject::Attach(const ClassInfo& type) {
    // Checked before the component is made, so that none is left without an object.
    if (IsDying()) throw Error("\"{}\" takes no {} while it is being destroyed", Name(), type.name);
    auto& component = static_cast<Component&>(*type.MakeObject());
    component.host = this;
    // A list of one would only repeat the transform.
    if (components.empty()) {
        // The first added component takes the list from empty to two entries, the transform
        // staying in front.
        components.reserve(2);
        components.push_back(place);
    }
    components.push_back(&component);
    return component;
}

Component* GameObject::Find(const ClassInfo& type) const {
    const std::span<Component* const> all = Components();
    const auto match = std::find_if(all.begin(), all.end(), [&](auto* each) { return each->Is(type); });
    return match != all.end() ? *match : nullptr;
}

Component* GameObject::FindAbove(const ClassInfo& type) const {
    Component* match = Find(type);
    // Ends at the first match or at the root, where a null match is the answer.
    return match || !Place().Parent() ? match : Place().Parent()->gameObject().FindAbove(type);
}

Component* GameObject::FindBelow(const ClassInfo& type, bool includeInactive) const {
    Component* match = nullptr;
    // The visitor stores the match and returns false once there is one, which ends the walk.
    Visit(includeInactive, [&](const GameObject& each) { return !(match = each.Find(type)); });
    return match;
}

std::vector<Component*> GameObject::FindAll(const ClassInfo& type) const {
    std::vector<Component*> matches(Components().begin(), Components().end());
    std::erase_if(matches, [&](const Component* each) { return !each->Is(type); });
    return matches;
}

std::vector<Component*> GameObject::FindAllBelow(const ClassInfo& type, bool includeInactive) const {
    std::vector<Component*> matches = GetComponentsInChildren<Component>(includeInactive);
    std::erase_if(matches, [&](const Component* each) { return !each->Is(type); });
    return matches;
}

bool GameObject::SendMessage(std::string_view method, std::span<const Value> arguments) {
    bool wasHeard = false;
    // Walks a copy, since a called method may add or remove components. Every component gets the
    // message, even after one has answered it.
    for (Component* component : std::vector(Components().begin(), Components().end())) {
        if (component->IsDying()) continue;
        bool hasMethod = true; // Only a method that is there can throw.
        // If the method throws, the assignment is skipped and `hasMethod` stays true, so the
        // message still counts as heard.
        Guarded([&] { hasMethod = ClassInfo::Invoke(*component, method, arguments); });
        wasHeard |= hasMethod;
    }
    return wasHeard;
}

// Works in three stages: build the whole tree dormant, copy the fields, then let it into the
// scene. `wanted` is this object or one of its components, and its clone is what comes back.
Ref<Object> GameObject::CloneFor(const Object& wanted, Transform* parent, bool keepWorld) {
    Cloning cloning{.wanted = &wanted};
    GameObject& clone = CloneTree(cloning);
    bool isWhole = false;
    // Should copying or entering throw, the unfinished tree is destroyed on the way out.
    const ScopeExit discardHalfMade([&] {
        if (!isWhole) ObjectStore::DestroyNow(clone);
    });
    // Waits until every pair is known, so that a field can refer to an object cloned later in the
    // tree.
    for (const auto& pair : cloning.components) cloning.fields.Copy(*pair.first, *pair.second);
    // A copy made under a parent is made there: it wakes there once, and hears of no change of parent.
    if (parent) {
        clone.Place().MoveUnder(parent, keepWorld);
        parent->gameObject().Notify(&Behaviour::OnTransformChildrenChanged);
    } else {
        clone.EnterScene();
    }
    isWhole = true;
    return cloning.counterpart;
}

GameObject& GameObject::CloneTree(Cloning& cloning) const {
    GameObject& clone = CreateDormant(Name());
    // Set directly, not through `SetActive`, as there is nothing to refresh in a dormant object.
    clone.activeSelf = activeSelf;
    clone.layer = layer;
    clone.Place().CopyPlacement(Place());
    cloning.Pair(*this, clone);
    // The transform is paired here because the loop below passes over it: the new object already
    // has its own.
    cloning.Pair(*place, *clone.place);
    for (Component* component : Components()) {
        if (component == place) continue;
        Component& twin = clone.Attach(component->Type());
        cloning.Pair(*component, twin);
        cloning.components.emplace_back(component, &twin);
    }
    for (const Transform* child : Place().Children()) {
        // The parent is still dormant, so joining it wakes nothing. Each child keeps its placement
        // relative to the parent.
        child->gameObject().CloneTree(cloning).Place().SetParent(&clone.Place(), false);
    }
    return clone;
}

void GameObject::Dispose() {
    // A dying object counts as inactive, so this disables everything below while the tree is still
    // whole.
    RefreshActivity();
    // Runs before any child goes, so that `OnDestroy` still finds the objects below.
    for (Behaviour* behaviour : GetComponents<Behaviour>()) behaviour->RunDestroySteps();

    refusesChildren = true;
    // A copy, because each destroyed child unlinks itself from the list.
    for (Transform* child : std::vector(Place().Children())) {
        // A step that has run meanwhile may have taken the child away to safety.
        if (child->Parent() == &Place()) ObjectStore::DestroyNow(child->gameObject());
    }

    // Read before `Unlink`, as it is needed for the notice at the end.
    Transform* parent = Place().Parent();
    Place().Unlink();
    // The list shrinks as each component is disposed of, hence the copy. Behaviours have run their
    // destroy steps above and do not repeat them.
    for (Component* component : std::vector(Components().begin(), Components().end())) {
        ObjectStore::DestroyNow(*component);
    }
    // Comes last, when the parent's children no longer include this one.
    if (parent) parent->gameObject().Notify(&Behaviour::OnTransformChildrenChanged);
}

} // namespace vorpel
