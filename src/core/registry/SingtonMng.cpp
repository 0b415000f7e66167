#include "core/registry/SingtonMng.h"

#include <mutex>
#include <unordered_map>

namespace vorpel {
namespace {

using Singletons = std::unordered_map<const ClassInfo*, Ref<Component>>;

Static<Singletons> restartScoped;
Static<Singletons> persistent;

std::mutex subscribersMutex;
Static<Callback<void()>> OnSingtonMngDestroy;

/// An entry that something other than a restart has destroyed counts as none.
Component* FindLiving(Singletons& singletons, const ClassInfo& type) {
    const auto entry = singletons.find(&type);
    return entry != singletons.end() ? entry->second.Get() : nullptr;
}

} // namespace

void SingtonMng::Subscribe(const Callback<void()>& onSingtonMngDestroy) {
    const std::scoped_lock lock(subscribersMutex);
    *OnSingtonMngDestroy += onSingtonMngDestroy;
}

void SingtonMng::Unsubscribe(const Callback<void()>& onSingtonMngDestroy) {
    const std::scoped_lock lock(subscribersMutex);
    *OnSingtonMngDestroy -= onSingtonMngDestroy;
}

Component& SingtonMng::Obtain(const ClassInfo& type, Scope scope) {
    Singletons& singletons = scope == Scope::Restart ? *restartScoped : *persistent;
    if (Component* known = FindLiving(singletons, type)) return *known;

    const bool isBelowRoot = scope == Scope::Restart && &type != &ClassOf<SingtonMng>();
    GameObject& object = GameObject::Create(type.name, isBelowRoot ? &GetMono<SingtonMng>().transform() : nullptr);
    if (scope == Scope::Process) object.KeepAcrossScenes();
    Component& singleton = object.AddComponent(type);
    if (FindLiving(singletons, type)) throw Error("{} asked the registry for itself while it woke", type.name);
    singletons[&type] = &singleton;
    singleton.As<ISington>()->SingtonInit();
    return singleton;
}

bool SingtonMng::Contains(const ClassInfo& type) {
    return FindLiving(*restartScoped, type) != nullptr;
}

void SingtonMng::Destroy() {
    vorpel::Destroy(&GetMono<SingtonMng>().gameObject());
}

void SingtonMng::SingtonInit() {
    gameObject().KeepAcrossScenes();
}

void SingtonMng::OnDestroy() {
    std::unique_lock lock(subscribersMutex);
    const Callback<void()> subscribers = *OnSingtonMngDestroy;
    lock.unlock();
    Guarded(subscribers);
    restartScoped->clear();
}

} // namespace vorpel
