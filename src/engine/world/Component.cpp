/*
 * Lets code that holds a component reach its object: name, transform, searches and cloning are all
 * passed on to `host`. `GameObject` sets `host` right after construction, so none of this works
 * inside a component's constructor.
 */
#include "engine/world/Component.h"

#include "engine/world/GameObject.h"

namespace vorpel {

void Component::Describe(Class<Component, Object>& c) {
    c.Doc("A part of a scene object, which goes by the object's name and is copied with it.");
    c.Property<&Component::gameObject>("gameObject").Doc("The scene object that it is a part of.");
    c.Property<&Component::transform>("transform").Doc("The transform of its object, which places it in the scene.");
    c.Method("GetComponent", [](Component& self, const ClassInfo& type) {
         return self.host->Find(type);
     }).Doc("type", "The first component of its object that is a `type`, in the order added; nil if none is.");
    c.Method("GetComponentInChildren", [](Component& self, const ClassInfo& type,
                                          bool includeInactive) { return self.host->FindBelow(type, includeInactive); })
        .Defaults(false)
        .Doc("type, includeInactive",
             "The first `type` on its object or below, depth first; inactive children are "
             "searched only if `includeInactive`.");
    c.Method("GetComponentsInChildren",
             [](Component& self, const ClassInfo& type, bool includeInactive) {
                 return self.host->FindAllBelow(type, includeInactive);
             })
        .Defaults(false)
        .Doc("type, includeInactive",
             "Every `type` on its object and below, depth first; inactive children's only if "
             "`includeInactive`.");
    c.Method("GetComponentInParent", [](Component& self, const ClassInfo& type) {
         return self.host->FindAbove(type);
     }).Doc("type", "The first `type` on its object, else on its parent, and so on up to the root; nil if none.");
}
VORPEL_REGISTER_ENGINE(Component);

Transform& Component::transform() const {
    return host->transform();
}

const std::string& Component::Name() const {
    return host->Name();
}

void Component::SetName(std::string name) {
    // Renames the object, and with it every other component there.
    host->SetName(std::move(name));
}

Ref<Object> Component::Clone() {
    // With no parent given, the copy enters the scene as a root, children included. The result is
    // the twin of this component rather than the new object.
    return host->CloneFor(*this, nullptr, false);
}

void Component::Dispose() {
    // Changes the object's list, so whoever destroys components in a loop must walk a copy of it,
    // as `GameObject::Dispose` does. `host` stays set. For a transform that is its object's only
    // component the list is empty, and nothing is erased.
    std::erase(host->components, this);
}

} // namespace vorpel
