/*
 * Registers haptic calls under the names that scripts use, each bound to an empty function, so
 * scripts can call them without any effect.
 */
#include "scene/battle/Vibration.h"

#include "engine/object/Class.h"

namespace vorpel {

void Vibration::Describe(Class<Vibration>& c) {
    c.Doc("The calls through which scripts ask for haptic feedback; there is no vibration, and they do nothing.");
    // Each row holds a script-visible name and its description; the loop below binds it, so a
    // further call without effect needs only a new row.
    const std::pair<const char*, const char*> calls[] = {
        {"Init", "Where a device would prepare its vibration; does nothing."},
        {"Release", "Where a device would let its vibration go; does nothing."},
        {"TriggerHeavyImpact", "Asks for a heavy tap, which does nothing."},
        {"TriggerLightImpact", "Asks for a light tap, which does nothing."},
        {"TriggerMediumImpact", "Asks for a medium tap, which does nothing."},
    };
    for (const auto& [name, summary] : calls) c.StaticMethod(name, [] {}).Doc(summary);
    c.Field<&Vibration::isWorking>("isWorking")
        .Doc("True unless a script sets it; nothing native reads it, as the calls do nothing anyway.");
}
VORPEL_REGISTER(Vibration);

} // namespace vorpel
