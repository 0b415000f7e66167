/*
 * Describes control events to scripts and templates, and runs the calls that templates list.
 * Event::Invoke calls RunCalls first and the script and C++ listeners after it, so an error thrown
 * by a template's call keeps those listeners from running.
 */
#include "engine/toolkit/events/Event.h"

namespace vorpel {

void AuthoredCall::Describe(Class<AuthoredCall>& c) {
    c.Doc("A listener that a template names: a described method of some object, which an event calls.");
    c.Field<&AuthoredCall::target>("target", Authored)
        .Doc("The object, or component, whose method is called; an unset or destroyed one is skipped.");
    c.Field<&AuthoredCall::method>("method", Authored)
        .Doc("The name of a described method that takes the event's argument, or nothing; another is an error.");
}

void UIEvent::Describe(Class<UIEvent, Record>& c) {
    c.Doc(
        "An event of a control: the template's calls, then the script listeners, run in that order whenever it is "
        "raised.");
    // A script's function fits any signature.
    using Listener = Callback<void()>;
    c.Method("AddListener", [](UIEvent& self, const Listener& listener) { self.listeners.Add(listener); })
        .Doc("listener",
             "Adds `listener`, which is called with the event's argument, if it has one, after those before it.");
    c.Method("RemoveListener", [](UIEvent& self, const Listener& listener) {
         self.listeners.Remove(listener);
     }).Doc("listener", "Removes `listener` where `AddListener` or an assignment gave it.");
    c.Method<&UIEvent::RemoveAllListeners>("RemoveAllListeners")
        .Doc("Drops every listener, the template's calls included.");
    // InvokeWith is virtual, so this one description serves events of any signature; each converts
    // the script's value to its own argument type.
    c.Method<&UIEvent::InvokeWith>("Invoke").Defaults(Value()).Doc(
        "argument",
        "Raises the event as the control would: the template's calls, then the listeners, with `argument`.");
}
VORPEL_REGISTER_TOOLKIT(UIEvent);

void UIEvent::RemoveAllListeners() {
    // Assigning to the event's property replaces only `listeners`; this drops the template's calls
    // too.
    calls.clear();
    listeners = {};
}

void UIEvent::RunCalls(std::span<const Value> arguments) const {
    // Walks a copy, as a called method may change `calls`. Each target is tested just before its
    // turn, so one destroyed by an earlier call is skipped.
    for (const AuthoredCall& call : std::vector(calls)) {
        if (!call.target) continue;
        Object& target = *call.target;
        // Tries the method with the event's argument, then with none, so a method without
        // parameters can also listen to an event that carries a value.
        if (!ClassInfo::Invoke(target, call.method, arguments) && !ClassInfo::Invoke(target, call.method, {})) {
            throw Error("{} has no method {} for an event to call", target.Type().name, call.method);
        }
    }
}

} // namespace vorpel
