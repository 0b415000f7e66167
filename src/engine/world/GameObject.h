#pragma once

#include <span>

#include "engine/world/RectTransform.h"

namespace vorpel {

class Behaviour;

/// An object of the scene: a transform and its components. It lives until it is destroyed.
///
/// Searches take a class or an interface and give plain pointers, which stay valid until the end of the frame. Keep
/// one for longer in a `Ref`.
class GameObject final : public Object {
public:
    static void Describe(Class<GameObject, Object>& c);

    /// An active object in the scene, at the origin of its parent.
    static GameObject& Create(std::string name, Transform* parent = nullptr);

    /// An object outside the scene, as templates are. Nothing on or below it wakes until `EnterScene`.
    static GameObject& CreateDormant(std::string name);
    void EnterScene();
    bool IsInScene() const;

    /// A root that is kept, with all below it, stays when the scene is replaced.
    void KeepAcrossScenes() { isKept = true; }
    bool IsKept() const { return isKept; }

    Transform& transform() const { return Place(); }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    int Layer() const { return layer; }
    void SetLayer(int newLayer);

    /// On an active object the component wakes and is enabled before this returns.
    Component& AddComponent(const ClassInfo& type);

    template <std::derived_from<Component> T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(ClassOf<T>()));
    }

    template <std::derived_from<Component> T>
    T& GetOrAddComponent() {
        T* present = GetComponent<T>();
        return present ? *present : AddComponent<T>();
    }

    /// The transform first, then in the order added. Copy it before a loop that may add or destroy one.
    std::span<Component* const> Components() const {
        return components.empty() ? std::span(&place, 1) : std::span(components);
    }

    template <class T>
    T* GetComponent() const {
        for (Component* component : Components()) {
            if (T* match = component->As<T>()) return match;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> matches;
        AppendComponents(matches);
        return matches;
    }

    /// On this object or the nearest above it, active or not.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* above = &Place(); above; above = above->Parent()) {
            if (T* match = above->gameObject().GetComponent<T>()) return match;
        }
        return nullptr;
    }

    /// On this object, active or not, and on those below it, parents before their children. Without
    /// `includeInactive`, what lies on or below a deactivated descendant is left out.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* match = nullptr;
        Visit(includeInactive, [&](const GameObject& each) { return !(match = each.GetComponent<T>()); });
        return match;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> matches;
        Visit(includeInactive, [&](const GameObject& each) {
            each.AppendComponents(matches);
            return true;
        });
        return matches;
    }

    /// Visits the same objects for as long as `visit` gives true. It must not change the tree.
    template <class Visitor>
    bool Visit(bool includeInactive, const Visitor& visit) const {
        if (!visit(const_cast<GameObject&>(*this))) return false;
        for (const Transform* child : Place().Children()) {
            const GameObject& below = child->gameObject();
            if ((includeInactive || below.activeSelf) && !below.Visit(includeInactive, visit)) return false;
        }
        return true;
    }

    // The same searches by a class that is known only at run time.
    Component* Find(const ClassInfo& type) const;
    Component* FindAbove(const ClassInfo& type) const;
    Component* FindBelow(const ClassInfo& type, bool includeInactive) const;
    std::vector<Component*> FindAll(const ClassInfo& type) const;
    std::vector<Component*> FindAllBelow(const ClassInfo& type, bool includeInactive) const;

    /// Calls the described method of that name on each component that has one. False when none has.
    bool SendMessage(std::string_view method, std::span<const Value> arguments = {});

    Ref<Object> Clone() override { return CloneFor(*this, nullptr, false); }

    /// Clones the tree into the scene, and gives the counterpart of `wanted`: this object or one of its components.
    /// The clone has its parent and its authored fields before it wakes.
    Ref<Object> CloneFor(const Object& wanted, Transform* parent, bool keepWorld);

private:
    friend Component;
    friend Transform;
    friend RectTransform;
    struct Cloning;

    explicit GameObject(std::string name);

    /// Every transform is made as a rect transform.
    RectTransform& Place() const { return static_cast<RectTransform&>(*place); }

    template <class T>
    void AppendComponents(std::vector<T*>& matches) const {
        for (Component* component : Components()) {
            if (T* match = component->As<T>()) matches.push_back(match);
        }
    }

    Component& Attach(const ClassInfo& type);
    GameObject& CloneTree(Cloning& cloning) const;
    void TakeStandingOf(const GameObject& root, bool asChild);
    void RefreshActivity();
    void SpreadActivity(std::vector<Behaviour*>& affected);
    void Notify(void (Behaviour::*step)());
    void NotifyBelow(void (Behaviour::*step)());
    void Dispose() override;

    // The flags first, where they fill what the object leaves free.
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool isInScene = false; ///< Counts on a root only.
    bool isKept = false;
    bool refusesChildren = false;
    int layer = 0;
    Component* place;                   ///< The transform.
    std::vector<Component*> components; ///< Empty while the transform is the only one, which otherwise comes first.
};

/// Clones an object, or the object of a component, below `parent`.
template <class T>
    requires std::same_as<T, GameObject> || std::derived_from<T, Component>
Ref<T> Instantiate(T& original, Transform* parent, bool keepWorld = false) {
    return static_cast<T*>(original.transform().gameObject().CloneFor(original, parent, keepWorld).Get());
}

} // namespace vorpel
