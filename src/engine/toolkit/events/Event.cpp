#include "engine/toolkit/events/Event.h"

namespace vorpel {

void AuthoredCall::Describe(Class<AuthoredCall>& c) {
    c.Field<&AuthoredCall::target>("target", Authored);
    c.Field<&AuthoredCall::method>("method", Authored);
}

void UIEvent::Describe(Class<UIEvent, Record>& c) {
    // A script's function fits any signature.
    using Listener = Callback<void()>;
    c.Method("AddListener", [](UIEvent& self, const Listener& listener) { self.listeners.Add(listener); });
    c.Method("RemoveListener", [](UIEvent& self, const Listener& listener) { self.listeners.Remove(listener); });
    c.Method<&UIEvent::RemoveAllListeners>("RemoveAllListeners");
    c.Method<&UIEvent::InvokeWith>("Invoke").Defaults(Value());
}
VORPEL_REGISTER_TOOLKIT(UIEvent);

void UIEvent::RemoveAllListeners() {
    calls.clear();
    listeners = {};
}

void UIEvent::RunCalls(std::span<const Value> arguments) const {
    for (const AuthoredCall& call : std::vector(calls)) {
        if (!call.target) continue;
        Object& target = *call.target;
        if (!ClassInfo::Invoke(target, call.method, arguments) && !ClassInfo::Invoke(target, call.method, {})) {
            throw Error("{} has no method {} for an event to call", target.Type().name, call.method);
        }
    }
}

} // namespace vorpel
