#include "engine/object/Object.h"

#include "engine/base/Contract.h"
#include "engine/base/Log.h"
#include "engine/object/AuthoredCopy.h"
#include "engine/object/Class.h"

namespace vorpel {
namespace {

struct Store {
    std::vector<Object*> objects;
    std::vector<Object*> doomed;
    std::vector<Object*> unheld;
    std::vector<Object*> destroyed;
    const ClassInfo* expected = nullptr;
    int lastId = 0;
};

Store& TheStore() {
    // Never destroyed: a static handle may be dropped after it otherwise.
    static auto* store = new Store;
    return *store;
}

/// Visits the entries that are added on the way too.
template <class Visit>
void Drain(std::vector<Object*>& queue, Visit visit) {
    for (size_t i = 0; i < queue.size(); ++i) visit(*queue[i]);
    queue.clear();
}

} // namespace

void Anchor::LostLastRef() {
    if (released) {
        delete this;
    } else if (object) {
        ObjectStore::NoteUnheld(*object);
    }
}

void ThrowMissingObject() {
    throw Error("The object is missing or has been destroyed");
}

void BreakOnMissingObject() {
    // Not inlined, so that the return address lies in the code that used the handle.
    BreakContractAt("A handle without an object was used", __builtin_return_address(0));
}

void Object::Describe(Class<Object>& c) {
    c.Property<&Object::Name, &Object::SetName>("name");
    c.Method<&Object::Id>("GetInstanceID");
}
VORPEL_REGISTER_ENGINE(Object);

Object::Object()
    : anchor(new Anchor{this}), classInfo(std::exchange(TheStore().expected, nullptr)), id(++TheStore().lastId) {}

Object::~Object() {
    anchor->object = nullptr;
    anchor->released = true;
    if (anchor->refs == 0) delete anchor;
}

bool Object::Is(const ClassInfo& other) const {
    return classInfo->Is(other);
}

Ref<Object> Object::Clone() {
    const Ref<Object> clone = Type().MakeObject();
    clone->SetName(Name());
    AuthoredCopy().Copy(*this, *clone);
    return clone;
}

void ObjectStore::Expect(const ClassInfo& type) {
    TheStore().expected = &type;
}

void ObjectStore::Adopt(Object* object) {
    object->storeIndex = static_cast<std::uint32_t>(TheStore().objects.size());
    TheStore().objects.push_back(object);
}

void ObjectStore::DestroyLater(Object& object) {
    if (!object.isDying) TheStore().doomed.push_back(&object);
}

void ObjectStore::DestroyNow(Object& object) {
    if (std::exchange(object.isDying, true)) return;
    Guarded([&] { object.Dispose(); });
    object.anchor->object = nullptr;
    TheStore().destroyed.push_back(&object);
}

void ObjectStore::NoteUnheld(Object& object) {
    if (!object.outlivesHandles) TheStore().unheld.push_back(&object);
}

void ObjectStore::Collect() {
    Store& store = TheStore();
    while (!store.doomed.empty() || !store.unheld.empty() || !store.destroyed.empty()) {
        Drain(store.doomed, DestroyNow);
        Drain(store.unheld, [](Object& object) {
            if (object.anchor->refs == 0 && !object.outlivesHandles) DestroyNow(object);
        });
        // Nothing is released while a queue might still name it.
        if (!store.doomed.empty()) continue;
        for (Object* object : std::exchange(store.destroyed, {})) Release(object);
    }
}

void ObjectStore::Release(Object* object) {
    std::vector<Object*>& objects = TheStore().objects;
    objects.back()->storeIndex = object->storeIndex;
    objects[object->storeIndex] = objects.back();
    objects.pop_back();
    delete object;
}

void ObjectStore::DestroyAll() {
    const std::vector<Object*>& objects = TheStore().objects;
    for (size_t i = 0; i < objects.size(); ++i) DestroyNow(*objects[i]);
}

std::size_t ObjectStore::Count() {
    return TheStore().objects.size();
}

void Destroy(const Ref<Object>& object) {
    if (object) ObjectStore::DestroyLater(*object);
}

void DestroyImmediate(const Ref<Object>& object) {
    if (object) ObjectStore::DestroyNow(*object);
}

} // namespace vorpel
