#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace vorpel {

class ClassInfo;
class Object;

template <class T, class Base = void>
class Class;

/// The description of a class, made on first use. Defined in Class.h.
template <class T>
const ClassInfo& ClassOf();

/// One entry of the table of objects. A handle names a slot and a generation. The generation moves on as the slot's
/// object is destroyed, so that a handle then finds nothing at once, and the slot can take another object.
struct ObjectSlot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
    std::uint32_t refs = 0; ///< The `Ref`s that hold the object.
};

/// The table that handles look in is made of pages, which never move, so that it grows by what it needs.
inline constexpr std::uint32_t slotsPerPage = 1024;
inline constexpr std::uint32_t mostSlotPages = 1 << 16;

/// What handles look in until the first object is made.
inline ObjectSlot noObjects[1];

/// Slot 0, which no object takes, is what a null handle names.
inline ObjectSlot* slotPages[mostSlotPages] = {noObjects};

inline ObjectSlot& SlotAt(std::uint32_t slot) {
    return slotPages[slot / slotsPerPage][slot % slotsPerPage];
}

/// Names an object without holding it, as a callback names its owner: an asset still goes when its last `Ref` does.
/// Two are equal only when they name the same object, destroyed or not. Main thread only.
class Handle {
public:
    Handle() = default;
    explicit Handle(const Object* object);

    /// False once the object has been destroyed.
    explicit operator bool() const { return SlotAt(slot).generation == generation; }

    /// Null when there is no object.
    Object* Get() const { return *this ? SlotAt(slot).object : nullptr; }

    /// Tells living objects apart. A destroyed object's slot may be another's later.
    std::uint32_t Slot() const { return slot; }

    friend bool operator==(const Handle&, const Handle&) = default;
    friend auto operator<=>(const Handle&, const Handle&) = default;

protected:
    std::uint32_t slot = 0;
    std::uint32_t generation = 0; ///< No slot has generation 0.
};

/// For the last `Ref` to a living object that goes.
void LoseLastRef(std::uint32_t slot);

/// For a script that passes none, or a destroyed object, where one must be.
[[noreturn]] void ThrowMissingObject();

/// For native code that uses the handle of a destroyed object: a broken contract, at the place of the caller.
[[noreturn, gnu::noinline, gnu::cold]] void BreakOnMissingObject();

/// The handle of scene objects, components and assets. It tests false once its object has been destroyed, and using
/// it then breaks the contract. It holds an asset: the asset lives while a `Ref` to it does. Main thread only. `T` may
/// be incomplete until the handle is used.
template <class T>
class Ref : public Handle {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : Handle(object) { Hold(); }
    Ref(const Ref& other) : Handle(other) { Hold(); }
    Ref(Ref&& other) noexcept : Handle(std::exchange(static_cast<Handle&>(other), Handle())) {}

    template <class Derived>
        requires(!std::same_as<Derived, T>) && (std::same_as<T, Object> || std::derived_from<Derived, T>)
    Ref(const Ref<Derived>& other) : Handle(other) {
        Hold();
    }

    ~Ref() { Drop(); }

    Ref& operator=(Ref other) noexcept {
        std::swap(static_cast<Handle&>(*this), static_cast<Handle&>(other));
        return *this;
    }

    /// Null when there is no object. A plain pointer stays valid until the end of the frame.
    T* Get() const { return static_cast<T*>(Handle::Get()); }

    /// Using a handle without an object breaks the contract: test it first where the object may be gone.
    T* operator->() const {
        if (!*this) BreakOnMissingObject();
        return Get();
    }

    T& operator*() const { return *operator->(); }

    /// Null when there is no object, or it is no `Other`.
    template <class Other>
    Other* As() const {
        return *this ? Get()->template As<Other>() : nullptr;
    }

    friend bool operator==(const Ref& a, const Ref& b) {
        return static_cast<const Handle&>(a) == static_cast<const Handle&>(b);
    }

    /// Handles of two classes compare as handles, which an exact match says before the conversions can disagree.
    template <class Other>
    friend bool operator==(const Ref& a, const Ref<Other>& b) {
        return static_cast<const Handle&>(a) == static_cast<const Handle&>(b);
    }

private:
    void Hold() const {
        if (*this) ++SlotAt(slot).refs;
    }

    void Drop() const {
        if (*this && --SlotAt(slot).refs == 0) LoseLastRef(slot);
    }
};

/// The base of everything that is held through a `Ref`. Its memory is released only at the end of a frame, so `this`
/// stays valid whatever a callback does.
class Object {
public:
    static void Describe(Class<Object>& c);

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Never zero, never used again.
    int Id() const { return id; }

    virtual const std::string& Name() const { return objectName; }
    virtual void SetName(std::string name) { objectName = std::move(name); }

    /// Known from the start of its own constructor.
    const ClassInfo& Type() const { return *classInfo; }
    bool Is(const ClassInfo& other) const;

    /// This object as a class or an interface, or null.
    template <class T>
    T* As() {
        if constexpr (std::derived_from<T, Object>) {
            return Is(ClassOf<T>()) ? static_cast<T*>(this) : nullptr;
        } else {
            return dynamic_cast<T*>(this);
        }
    }

    bool IsAlive() const { return SlotAt(slot).generation == generation; }

    /// True from the moment that its destruction begins.
    bool IsDying() const { return isDying; }

    /// What `Instantiate` does. The default is a new object with the same name and authored fields.
    virtual Ref<Object> Clone();

protected:
    Object();

    /// Runs once, as the object is destroyed. Handles to it are still good.
    virtual void Dispose() {}

    /// From here on the object lives until it is destroyed outright, with or without handles.
    void OutliveHandles() { outlivesHandles = true; }

    void BecomeA(const ClassInfo& derived) { classInfo = &derived; }

private:
    friend Handle;
    friend class ObjectStore;

    const ClassInfo* classInfo;
    std::string objectName;
    int id;
    std::uint32_t slot;
    std::uint32_t generation;
    bool outlivesHandles = false;
    bool isDying = false;
};

inline Handle::Handle(const Object* object) {
    if (!object) return;
    slot = object->slot;
    generation = object->generation;
}

/// Keeps every object, and ends and releases them at the end of the frame.
class ObjectStore {
public:
    /// The class of the next object to be made, which its constructors see already. Then `new` it: an object takes its
    /// slot as it is constructed.
    static void Expect(const ClassInfo& type);

    static void DestroyLater(Object& object);
    static void DestroyNow(Object& object);

    /// Destroys what was put off and the assets that nobody holds, then releases the memory of all destroyed objects.
    static void Collect();

    /// Destroys every object. The next `Collect` releases them.
    static void DestroyAll();

    /// The objects that have not been released.
    static std::size_t Count();

    /// For the last `Ref` to an object that has gone.
    static void NoteUnheld(Object& object);

private:
    friend Object;
    static void Take(Object& object);
    static void Vacate(Object& object);
};

/// Makes an asset. It lives until its last `Ref` goes, or it is destroyed outright.
template <std::derived_from<Object> T, class... Args>
Ref<T> Make(Args&&... args) {
    ObjectStore::Expect(ClassOf<T>());
    return new T(std::forward<Args>(args)...);
}

/// Destroys the object, if there is one, at the end of the frame.
void Destroy(const Ref<Object>& object);
void DestroyImmediate(const Ref<Object>& object);

template <std::derived_from<Object> T>
Ref<T> Instantiate(T& original) {
    return static_cast<T*>(original.Clone().Get());
}

/// The base of plain records that scripts can hold. They are shared, through `std::shared_ptr`, and may cross threads.
class Record : public std::enable_shared_from_this<Record> {
public:
    static void Describe(Class<Record>&) {}

    Record() = default;
    Record(const Record&) = default;
    Record& operator=(const Record&) = default;
    virtual ~Record() = default;
};

} // namespace vorpel
