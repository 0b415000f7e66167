#include "ui/controls/references/ReferGameObjects.h"

namespace vorpel {

void ReferGameObjects::Describe(Class<ReferGameObjects, Behaviour>& c) {
    c.Field<&ReferGameObjects::names>("names", Authored | Scripted);
    c.Field<&ReferGameObjects::monos>("monos", Authored | Scripted);
    c.Field<&ReferGameObjects::isDestroyed>("isDestroyed");
    c.Property<&ReferGameObjects::Length>("Length");
    c.Method<&ReferGameObjects::Get>("Get");
    c.Method<&ReferGameObjects::HasKey>("HasKey");
    c.Method<&ReferGameObjects::SaveCache>("SaveCache");
    c.Method<&ReferGameObjects::GetCache>("GetCache");
    c.Method<&ReferGameObjects::Destroy>("Destroy");
}
VORPEL_REGISTER(ReferGameObjects);

Ref<Object> ReferGameObjects::Get(const std::string& n) const {
    const auto name = std::find(names.begin(), names.end(), n);
    if (name == names.end()) {
        Log::Warn("{}ReferGameObjects : not found the key [{}]", Name(), n);
        return nullptr;
    }
    const auto index = name - names.begin();
    return index < Length() ? (*monos)[index] : nullptr;
}

bool ReferGameObjects::HasKey(const std::string& key) const {
    return std::find(names.begin(), names.end(), key) != names.end();
}

Value ReferGameObjects::GetCache(const std::string& k) const {
    const auto entry = cache.find(k);
    return entry != cache.end() ? entry->second : Value();
}

void ReferGameObjects::Destroy() {
    TGUIUtils::Destroy_ReferGameObject(*this);
}

void TGUIUtils::Destroy_ReferGameObject(ReferGameObjects& table) {
    if (table.isDestroyed || !table.monos) return;
    table.isDestroyed = true;
    table.monos.reset();
}

} // namespace vorpel
