#pragma once

#include "engine/world/Behaviour.h"

namespace vorpel {

/// Hands an event that a template wires to it on to a script. A template can name only described methods as an
/// event's listeners, and a script's functions are none; this is how a control that scripts cannot reach still
/// reports to them.
class EventRelay final : public Behaviour {
public:
    static void Describe(Class<EventRelay, Behaviour>& c);

    /// Takes the event's argument, whatever it is.
    void Relay(const Value& argument) { onRelay(argument); }

    Callback<void(Value)> onRelay;
};

} // namespace vorpel
