#pragma once

#include "engine/base/Static.h"
#include "engine/object/Object.h"

namespace vorpel {

/// The calls through which scripts ask for haptic feedback. They have no effect.
class Vibration {
public:
    static void Describe(Class<Vibration>& c);

    static inline Static<bool> isWorking{true};
};

} // namespace vorpel
