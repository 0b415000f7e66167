/*
 * Keeps every engine object in a numbered slot and decides when it dies and when its memory goes.
 * A constructor takes a slot through `Take`. Destruction has two stages: `DestroyNow` disposes the
 * object and vacates its slot, which makes old handles stale, and `Collect` deletes it later.
 * `Destroy` and the loss of the last handle only queue an object for `Collect`, while
 * `DestroyImmediate` runs the first stage at once. All of it shares the one `Store`, without
 * locks, so it has to run on one thread.
 */
#include "engine/object/Object.h"

#include "engine/base/Contract.h"
#include "engine/base/Log.h"
#include "engine/object/AuthoredCopy.h"
#include "engine/object/Class.h"

namespace vorpel {
namespace {

struct Store {
    std::uint32_t slotCount = 1; ///< No object takes slot 0.
    std::vector<std::uint32_t> vacant;
    std::vector<Object*> doomed;
    std::vector<Object*> unheld;
    std::vector<Object*> destroyed;
    std::size_t count = 0;
    // The class of the object about to be constructed, from `Expect` until the constructor takes
    // it.
    const ClassInfo* expected = nullptr;
    int lastId = 0;
};

Store& TheStore() {
    // Never destroyed: a static handle may be dropped after it otherwise.
    static auto* store = [] {
        // The first page has to exist before the first `Take`, which adds a page only when
        // `slotCount` reaches a multiple of `slotsPerPage`.
        slotPages[0] = new ObjectSlot[slotsPerPage];
        return new Store;
    }();
    return *store;
}

/// Visits the entries that are added on the way too.
template <class Visit>
void Drain(std::vector<Object*>& queue, Visit visit) {
    // Goes by index and reads the size anew each time, because a visit may append and so move the
    // vector's storage.
    for (size_t i = 0; i < queue.size(); ++i) visit(*queue[i]);
    queue.clear();
}

} // namespace

void LoseLastRef(std::uint32_t slot) {
    ObjectStore::NoteUnheld(*SlotAt(slot).object);
}

void ThrowMissingObject() {
    throw Error("The object is missing or has been destroyed");
}

void BreakOnMissingObject() {
    // Not inlined, so that the return address lies in the code that used the handle.
    BreakContractAt("A handle without an object was used", __builtin_return_address(0));
}

void Object::Describe(Class<Object>& c) {
    c.Doc(
        "What every engine object shares: a name and an id. A destroyed one is nil to `Engine.IsNull` and an error to "
        "use.");
    c.Property<&Object::Name, &Object::SetName>("name").Doc(
        "Its name; a component's is its scene object's, so setting it renames the object.");
    c.Method<&Object::Id>("GetInstanceID")
        .Doc("A number for this object alone, never 0 and never given to another in this run.");
}
VORPEL_REGISTER_ENGINE(Object);

// The expected class is taken and cleared in one step, so an object constructed inside this one's
// constructor cannot get the same class by mistake.
Object::Object() : classInfo(std::exchange(TheStore().expected, nullptr)), id(++TheStore().lastId) {
    ObjectStore::Take(*this);
}

Object::~Object() {
    // A constructor that threw leaves its slot here.
    if (IsAlive()) ObjectStore::Vacate(*this);
    // Counted until the memory goes, so `Count` includes destroyed objects that still wait for
    // `Collect`.
    --TheStore().count;
}

bool Object::Is(const ClassInfo& other) const {
    return classInfo->Is(other);
}

Ref<Object> Object::Clone() {
    // Made by the runtime class, so a clone through a base handle is still the derived class. It
    // has its own slot and id.
    const Ref<Object> clone = Type().MakeObject();
    clone->SetName(Name());
    AuthoredCopy().Copy(*this, *clone);
    return clone;
}

void ObjectStore::Expect(const ClassInfo& type) {
    TheStore().expected = &type;
}

void ObjectStore::Take(Object& object) {
    Store& store = TheStore();
    if (store.vacant.empty()) {
        if (store.slotCount == slotsPerPage * mostSlotPages) throw Error("There are too many objects");
        if (store.slotCount % slotsPerPage == 0) {
            slotPages[store.slotCount / slotsPerPage] = new ObjectSlot[slotsPerPage];
        }
        object.slot = store.slotCount++;
    } else {
        object.slot = store.vacant.back();
        store.vacant.pop_back();
    }
    ObjectSlot& taken = SlotAt(object.slot);
    taken.object = &object;
    // Object and slot agree on the generation only while the object holds the slot.
    object.generation = taken.generation;
    ++store.count;
}

void ObjectStore::Vacate(Object& object) {
    ObjectSlot& vacated = SlotAt(object.slot);
    vacated.object = nullptr;
    // References to the old object no longer count, so the next one in this slot starts from zero.
    vacated.refs = 0;
    // A slot whose generations are used up is not taken again.
    if (++vacated.generation != 0) TheStore().vacant.push_back(object.slot);
}

void ObjectStore::DestroyLater(Object& object) {
    if (!object.isDying) TheStore().doomed.push_back(&object);
}

void ObjectStore::DestroyNow(Object& object) {
    // Set before `Dispose`, so an object that destroys itself there, or one queued twice, is
    // disposed only once.
    if (std::exchange(object.isDying, true)) return;
    Guarded([&] { object.Dispose(); });
    // Comes after `Dispose`, which can still reach the object by its slot. The memory stays, so a
    // method of the object that is still running does not lose it.
    Vacate(object);
    TheStore().destroyed.push_back(&object);
}

void ObjectStore::NoteUnheld(Object& object) {
    if (!object.outlivesHandles) TheStore().unheld.push_back(&object);
}

void ObjectStore::Collect() {
    Store& store = TheStore();
    while (!store.doomed.empty() || !store.unheld.empty() || !store.destroyed.empty()) {
        Drain(store.doomed, DestroyNow);
        Drain(store.unheld, [&](Object& object) {
            // Looks again, since a new handle may have been taken after the last was dropped, or
            // the object destroyed meanwhile.
            if (object.IsAlive() && SlotAt(object.slot).refs == 0 && !object.outlivesHandles) DestroyNow(object);
        });
        // Nothing is released while a queue might still name it.
        if (!store.doomed.empty()) continue;
        // The list is moved out first: destructors may drop handles or destroy others, and those
        // additions go to the queues for the next round.
        for (Object* object : std::exchange(store.destroyed, {})) delete object;
    }
}

void ObjectStore::DestroyAll() {
    // Objects that are made meanwhile may take slots that have been passed, so it goes round until none is left.
    const std::uint32_t& slotCount = TheStore().slotCount;
    for (bool hasDestroyed = true; std::exchange(hasDestroyed, false);) {
        for (std::uint32_t i = 1; i < slotCount; ++i) {
            if (Object* object = SlotAt(i).object; object && !object->isDying) {
                DestroyNow(*object);
                hasDestroyed = true;
            }
        }
    }
}

std::size_t ObjectStore::Count() {
    return TheStore().count;
}

void Destroy(const Ref<Object>& object) {
    if (object) ObjectStore::DestroyLater(*object);
}

void DestroyImmediate(const Ref<Object>& object) {
    if (object) ObjectStore::DestroyNow(*object);
}

} // namespace vorpel
