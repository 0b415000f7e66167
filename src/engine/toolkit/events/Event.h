#pragma once

#include "engine/object/Class.h"

namespace vorpel {

/// A listener that a template names: a described method of some object.
struct AuthoredCall {
    static void Describe(Class<AuthoredCall>& c);

    Ref<Object> target;
    std::string method; ///< It takes the event's argument, or nothing.
};

/// What every `Event` is to scripts and templates.
class UIEvent : public Record {
public:
    static void Describe(Class<UIEvent, Record>& c);

    /// Describes a member that holds an event. Scripts read it to add listeners, or assign to it as to any callback;
    /// templates give it a list of calls. `raised` is the reference's line: when it is raised, and with what.
    template <auto member, class T, class Base>
    static void DescribeMember(Class<T, Base>& c, std::string_view name, std::string_view raised = {}) {
        c.Property(name, [](T& self) -> UIEvent& { return *(self.*member); }).Doc(raised);
        c.Property(
             name, [](T& self) { return Callback<void()>((self.*member)->listeners); },
             [](T& self, const Callback<void()>& value) { (self.*member)->listeners = value; }, Writable)
            .Doc(fmt::format("Assigning replaces the listeners that scripts gave `{}`; the template's calls stay.",
                             name));
        DescribeCalls<member>(c, name);
    }

    /// Only the part for templates.
    template <auto member, class T, class Base>
    static void DescribeCalls(Class<T, Base>& c, std::string_view name) {
        c.Property(
             name, [](T& self) { return (self.*member)->calls; },
             [](T& self, std::vector<AuthoredCall> value) { (self.*member)->calls = std::move(value); }, Authored)
            .Doc(
                "The calls the template lists, each a `target` and a `method` given the event's argument or none; they "
                "run first.");
    }

    bool HasListeners() const { return listeners || !calls.empty(); }
    void RemoveAllListeners();

    std::vector<AuthoredCall> calls; ///< They come before the other listeners.

protected:
    void RunCalls(std::span<const Value> arguments) const;

    CallbackList listeners;

private:
    virtual void InvokeWith(const Value& argument) = 0;
};

/// An event of a control, with one argument or none. It is a record, so that scripts can hold it.
template <class... Argument>
class Event : public UIEvent {
public:
    using Listener = Callback<void(Argument...)>;

    void AddListener(const Listener& listener) { listeners.Add(listener); }
    void RemoveListener(const Listener& listener) { listeners.Remove(listener); }

    void Invoke(Argument... argument) {
        const auto held = weak_from_this().lock(); // A listener may drop the event.
        if (!calls.empty()) RunCalls(std::array<Value, sizeof...(Argument)>{ToValue(argument)...});
        const Listener all(listeners);
        all(argument...);
    }

private:
    void InvokeWith([[maybe_unused]] const Value& argument) override {
        Invoke(argument.As<std::remove_cvref_t<Argument>>()...);
    }
};

/// How a control holds its events: `const SharedEvent<bool> onValueChanged;`.
template <class... Argument>
struct SharedEvent : std::shared_ptr<Event<Argument...>> {
    SharedEvent() : std::shared_ptr<Event<Argument...>>(std::make_shared<Event<Argument...>>()) {}
};

} // namespace vorpel
