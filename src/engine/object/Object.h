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

/// What a `Ref` points at. It outlives its object for as long as a `Ref` is left.
struct Anchor {
    Object* object = nullptr; ///< Null once the object has been destroyed.
    std::uint32_t refs = 0;
    bool released = false;

    void LostLastRef();
};

/// For a script that passes none, or a destroyed object, where one must be.
[[noreturn]] void ThrowMissingObject();

/// For native code that uses the handle of a destroyed object: a broken contract, at the place of the caller.
[[noreturn, gnu::noinline, gnu::cold]] void BreakOnMissingObject();

/// The handle of scene objects, components and assets. It tests false once its object has been destroyed, and using
/// it then breaks the contract. Main thread only. `T` may be incomplete until the handle is used.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : Ref(object ? object->anchor : nullptr) {}
    Ref(const Ref& other) : Ref(other.anchor) {}
    Ref(Ref&& other) noexcept : anchor(std::exchange(other.anchor, nullptr)) {}

    template <class Derived>
        requires(!std::same_as<Derived, T>) && (std::same_as<T, Object> || std::derived_from<Derived, T>)
    Ref(const Ref<Derived>& other) : Ref(other.anchor) {}

    ~Ref() {
        if (anchor && --anchor->refs == 0) anchor->LostLastRef();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(anchor, other.anchor);
        return *this;
    }

    explicit operator bool() const { return anchor && anchor->object; }

    /// Null when there is no object. A plain pointer stays valid until the end of the frame.
    T* Get() const { return anchor ? static_cast<T*>(anchor->object) : nullptr; }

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

    /// Tells objects apart for as long as this handle lives, destroyed or not.
    const void* Identity() const { return anchor; }

    /// Handles without an object are all equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.anchor == b.anchor || (!a && !b); }

private:
    template <class>
    friend class Ref;

    explicit Ref(Anchor* anchor) : anchor(anchor) {
        if (anchor) ++anchor->refs;
    }

    Anchor* anchor = nullptr;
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

    bool IsAlive() const { return anchor->object != nullptr; }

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
    template <class>
    friend class Ref;
    friend class ObjectStore;

    Anchor* anchor;
    const ClassInfo* classInfo = nullptr;
    std::string objectName;
    int id;
    std::uint32_t storeIndex = 0;
    bool outlivesHandles = false;
    bool isDying = false;
};

/// Keeps every object, and ends and releases them at the end of the frame.
class ObjectStore {
public:
    /// The class of the next object to be made, which its constructors see already. Then `new`, then `Adopt`.
    static void Expect(const ClassInfo& type);
    static void Adopt(Object* object);

    static void DestroyLater(Object& object);
    static void DestroyNow(Object& object);

    /// Destroys what was put off and the assets that nobody holds, then releases the memory of all destroyed objects.
    static void Collect();

    /// Destroys every object. The next `Collect` releases them.
    static void DestroyAll();

    static std::size_t Count();

private:
    friend Anchor;
    static void NoteUnheld(Object& object);
    static void Release(Object* object);
};

/// Makes an asset. It lives until its last `Ref` goes, or it is destroyed outright.
template <std::derived_from<Object> T, class... Args>
Ref<T> Make(Args&&... args) {
    ObjectStore::Expect(ClassOf<T>());
    T* object = new T(std::forward<Args>(args)...);
    ObjectStore::Adopt(object);
    return object;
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
