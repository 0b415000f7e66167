#pragma once

#include <string>

#include "engine/object/Object.h"

namespace vorpel {

/// The 32 layers by which cameras and rays choose objects.
class Layers {
public:
    static void Describe(Class<Layers>& c);

    static constexpr int count = 32;
    static constexpr int standard = 0; ///< "Default"
    static constexpr int ui = 5;       ///< "UI"

    /// A new name takes the next free layer from 8 on. Throws when none is left.
    static int FromName(const std::string& name);
    static std::string NameOf(int layer);

    static constexpr bool InMask(int layer, int mask) { return static_cast<unsigned>(mask) >> layer & 1; }
};

} // namespace vorpel
