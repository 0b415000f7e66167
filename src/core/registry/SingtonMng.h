#pragma once

#include "engine/world/Behaviour.h"

namespace vorpel {

/// A component that exists once and comes from `SingtonMng`.
class ISington {
public:
    /// Runs once, right after the component has woken and been registered.
    virtual void SingtonInit() = 0;

protected:
    ~ISington() = default;
};

template <class T>
concept Singleton = std::derived_from<T, Component> && std::derived_from<T, ISington>;

/// The registry of managers. Restart-scoped ones hang below its root and go with it; persistent ones stay for good.
class SingtonMng final : public Behaviour, public ISington {
public:
    /// Raised as the root goes, while the restart-scoped singletons are still there. It keeps its subscribers.
    static void Subscribe(const Callback<void()>& onSingtonMngDestroy);
    static void Unsubscribe(const Callback<void()>& onSingtonMngDestroy);

    /// The restart-scoped `T`, made on first use.
    template <Singleton T>
    static T& GetMono() {
        return static_cast<T&>(Obtain(ClassOf<T>(), Scope::Restart));
    }

    /// The persistent `T`, made on first use.
    template <Singleton T>
    static T& GetMonoDontDestroy() {
        return static_cast<T&>(Obtain(ClassOf<T>(), Scope::Process));
    }

    /// Whether there is a restart-scoped `T`.
    template <Singleton T>
    static bool Contains() {
        return Contains(ClassOf<T>());
    }

    /// Destroys the root, and so every restart-scoped singleton, at the end of the frame.
    static void Destroy();

    void SingtonInit() override;
    void OnDestroy() override;

private:
    enum class Scope { Restart, Process };

    static Component& Obtain(const ClassInfo& type, Scope scope);
    static bool Contains(const ClassInfo& type);
};

} // namespace vorpel
