#include "engine/world/Component.h"

#include "engine/world/GameObject.h"

namespace vorpel {

void Component::Describe(Class<Component, Object>& c) {
    c.Property<&Component::gameObject>("gameObject");
    c.Property<&Component::transform>("transform");
    c.Method("GetComponent", [](Component& self, const ClassInfo& type) { return self.host->Find(type); });
    c.Method("GetComponentInChildren", [](Component& self, const ClassInfo& type, bool includeInactive) {
         return self.host->FindBelow(type, includeInactive);
     }).Defaults(false);
    c.Method("GetComponentsInChildren", [](Component& self, const ClassInfo& type, bool includeInactive) {
         return self.host->FindAllBelow(type, includeInactive);
     }).Defaults(false);
    c.Method("GetComponentInParent", [](Component& self, const ClassInfo& type) { return self.host->FindAbove(type); });
}
VORPEL_REGISTER_ENGINE(Component);

Transform& Component::transform() const {
    return host->transform();
}

const std::string& Component::Name() const {
    return host->Name();
}

void Component::SetName(std::string name) {
    host->SetName(std::move(name));
}

Ref<Object> Component::Clone() {
    return host->CloneFor(*this, nullptr, false);
}

void Component::Dispose() {
    std::erase(host->components, this);
}

} // namespace vorpel
