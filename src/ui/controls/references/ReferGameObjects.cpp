/*
 * Finds the pieces of a view by name through two parallel lists, and keeps a separate store of
 * values for scripts. `Get` takes the place of a name in `names` and answers with the object at
 * that place in `monos`. `Destroy` and `GiveBack` both lead to `Destroy_ReferGameObject`, which
 * drops `monos` but leaves `names` and the store, so `HasKey` can be true where `Get` answers
 * null.
 */
#include "ui/controls/references/ReferGameObjects.h"

namespace vorpel {

void ReferGameObjects::Describe(Class<ReferGameObjects, Behaviour>& c) {
    c.Doc(
        "Names the pieces of a view, so that scripts need not walk its tree; it also keeps a scratch store for "
        "scripts.");
    c.Field<&ReferGameObjects::names>("names", Authored | Scripted)
        .Doc("The names of the pieces, in the order of `monos`.");
    c.Field<&ReferGameObjects::monos>("monos", Authored | Scripted)
        .Doc("The pieces that `names` names, by the same 0-based place; nil once `Destroy` has released them.");
    c.Field<&ReferGameObjects::isDestroyed>("isDestroyed")
        .Doc("True once `Destroy` has released the pieces; `Get` then answers nil.");
    c.Property<&ReferGameObjects::Length>("Length").Doc("The number of pieces in `monos`; 0 once they are released.");
    c.Method<&ReferGameObjects::Get>("Get").Doc("n",
                                                "The piece named `n`, or nil with a warning for a name that is not "
                                                "there; nil too once the pieces are released.");
    c.Method<&ReferGameObjects::HasKey>("HasKey").Doc(
        "key", "True if `key` is among `names`, whether or not its piece is still there.");
    c.Method<&ReferGameObjects::SaveCache>("SaveCache")
        .Doc("k, v",
             "Keeps the value `v` under `k` for `GetCache`, replacing what was there; it has nothing to do with the "
             "names.");
    c.Method<&ReferGameObjects::GetCache>("GetCache").Doc("k", "The value that `SaveCache` kept under `k`, or nil.");
    c.Method<&ReferGameObjects::Destroy>("Destroy").Doc(
        "Releases the pieces for good, so that `Get` answers nil; the component and its scratch store stay.");
}
VORPEL_REGISTER(ReferGameObjects);

Ref<Object> ReferGameObjects::Get(const std::string& n) const {
    // Searches from the front, so the first of two equal names wins.
    const auto name = std::find(names.begin(), names.end(), n);
    if (name == names.end()) {
        Log::Warn("{}ReferGameObjects : not found the key [{}]", Name(), n);
        return nullptr;
    }
    const auto index = name - names.begin();
    // `Length` is 0 after a release, so a known name then gives null without a warning, as does a
    // name with no object at its place.
    return index < Length() ? (*monos)[index] : nullptr;
}

bool ReferGameObjects::HasKey(const std::string& key) const {
    return std::find(names.begin(), names.end(), key) != names.end();
}

Value ReferGameObjects::GetCache(const std::string& k) const {
    const auto entry = cache.find(k);
    // Looks up without inserting, so asking for an unknown key adds no entry.
    return entry != cache.end() ? entry->second : Value();
}

void ReferGameObjects::Destroy() {
    TGUIUtils::Destroy_ReferGameObject(*this);
}

void TGUIUtils::Destroy_ReferGameObject(ReferGameObjects& table) {
    // A second call changes nothing. A table without a list returns before it is marked, so a list
    // assigned later can still be released.
    if (table.isDestroyed || !table.monos) return;
    table.isDestroyed = true;
    table.monos.reset();
}

} // namespace vorpel
