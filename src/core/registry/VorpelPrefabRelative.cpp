#include "engine/world/Behaviour.h"

namespace vorpel {

/// A marker that templates may carry. It does nothing.
class VorpelPrefabRelative final : public Behaviour {
public:
    static void Describe(Class<VorpelPrefabRelative, Behaviour>& c) {
        c.Doc("A marker that templates may carry; it does nothing.");
    }
};
VORPEL_REGISTER(VorpelPrefabRelative);

} // namespace vorpel
