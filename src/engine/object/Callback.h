#pragma once

#include <array>
#include <cstring>
#include <functional>

#include "engine/object/Convert.h"

namespace vorpel {

/// One entry of a callback: a native function, or a value inside a Lua state.
class CallTarget {
public:
    virtual ~CallTarget() = default;

    /// False once its Lua state has closed, or the object that it was bound to has been destroyed.
    virtual bool IsAlive() const = 0;
    virtual bool IsSameAs(const CallTarget& other) const { return this == &other; }

    /// Gives none after a script error, which is reported.
    virtual Value Call(std::span<const Value> arguments, const TypeInfo& result) const;

    /// A script's value as `type`. Throws when it is none.
    virtual Value Read(const TypeInfo& type) const;

    /// Tells the native signatures apart; null for a script's value.
    const void* signature = nullptr;
};

/// A callback without its signature: the list, and the rule for changing it.
class CallbackList {
public:
    using Targets = std::vector<std::shared_ptr<CallTarget>>;

    CallbackList() = default;
    explicit CallbackList(std::shared_ptr<CallTarget> target);

    explicit operator bool() const;

    /// Appends the other's functions, also those that are there already.
    void Add(const CallbackList& other);

    /// Takes out the last entry of each of the other's functions.
    void Remove(const CallbackList& other);

    /// The entries as they are now, whatever happens to the callback. Null when it has none.
    std::shared_ptr<const Targets> Snapshot() const { return targets; }

private:
    Targets& Edit();

    std::shared_ptr<Targets> targets;
};

template <class Signature>
class Callback;

/// A list of native or script functions. Calling an unset one does nothing; the last function gives the result. It is
/// safe to change or destroy while it is being called. Main thread only, but for copying and dropping one.
template <class R, class... Args>
class Callback<R(Args...)> : public CallbackList {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    explicit Callback(const CallbackList& list) : CallbackList(list) {}

    template <class Function>
        requires(!std::derived_from<Function, CallbackList>) && std::is_invocable_r_v<R, Function&, Args...>
    Callback(Function function) : CallbackList(std::make_shared<Native>(std::move(function))) {}

    /// A function that counts as unset once `owner` has been destroyed, so it may capture `this`. It does not keep the
    /// owner: an asset that holds a callback on itself still goes when its last `Ref` does.
    Callback(Object* owner, std::function<R(Args...)> function)
        : CallbackList(std::make_shared<Native>(std::move(function), owner)) {}

    /// The same for a method. Two callbacks of one object and method are the same function, so `-=` finds it.
    template <class Owner, class Declarer>
    Callback(Owner* owner, R (Declarer::*method)(Args...)) {
        const auto call = [owner, method](Args... args) { return (owner->*method)(std::forward<Args>(args)...); };
        auto target = std::make_shared<Native>(call, owner);
        std::memcpy(target->method.data(), &method, sizeof method);
        Add(CallbackList(std::move(target)));
    }

    void operator+=(const Callback& other) { Add(other); }
    void operator-=(const Callback& other) { Remove(other); }

    R operator()(Args... args) const {
        const auto snapshot = Snapshot();
        if constexpr (std::is_void_v<R>) {
            if (!snapshot) return;
            for (const auto& target : *snapshot) {
                if (target->IsAlive()) CallOne(*target, args...);
            }
        } else {
            R result{};
            if (!snapshot) return result;
            for (const auto& target : *snapshot) {
                if (target->IsAlive()) result = CallOne(*target, args...);
            }
            return result;
        }
    }

private:
    static constexpr char tag = 0;

    struct Native final : CallTarget {
        using Method = std::array<char, sizeof(void (Object::*)())>;

        explicit Native(std::function<R(Args...)> function, Object* owner = nullptr)
            : function(std::move(function)), owner(Handle(owner)) {
            signature = &tag;
        }

        bool IsAlive() const override { return function && (owner || owner == Handle()); }

        bool IsSameAs(const CallTarget& other) const override {
            if (other.signature != &tag || method == Method{}) return this == &other;
            const auto& native = static_cast<const Native&>(other);
            return owner == native.owner && method == native.method;
        }

        std::function<R(Args...)> function;
        Handle owner;
        Method method{};
    };

    static R CallOne(const CallTarget& target, Args&... args) {
        if (target.signature == &tag) return static_cast<const Native&>(target).function(args...);
        if constexpr (Convertible<R> && (Convertible<Args> && ...)) {
            const std::array<Value, sizeof...(Args)> arguments{ToValue(args)...};
            const Value result = target.Call(arguments, Convert<R>::type);
            if constexpr (!std::is_void_v<R>) return result.IsNone() ? R{} : R(Convert<R>::From(result));
        } else {
            throw Error("This callback takes native functions only");
        }
    }
};

template <class Signature>
struct Convert<Callback<Signature>> {
    static constexpr TypeInfo type{.kind = Kind::Callback, .mayBeNone = true};
    static Value To(const CallbackList& callback) { return Value(callback); }
    static Callback<Signature> From(const Value& value) {
        return value.IsNone() ? Callback<Signature>() : Callback<Signature>(value.GetCallback());
    }
};

} // namespace vorpel
