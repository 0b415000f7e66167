#include "scene/battle/Vibration.h"

#include "engine/object/Class.h"

namespace vorpel {

void Vibration::Describe(Class<Vibration>& c) {
    for (const char* name : {"Init", "Release", "TriggerHeavyImpact", "TriggerLightImpact", "TriggerMediumImpact"}) {
        c.StaticMethod(name, [] {});
    }
    c.Field<&Vibration::isWorking>("isWorking");
}
VORPEL_REGISTER(Vibration);

} // namespace vorpel
