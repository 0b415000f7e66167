#include "engine/world/Behaviour.h"

namespace vorpel {

/// A marker that templates may carry. It does nothing.
class VorpelPrefabRelative final : public Behaviour {};
VORPEL_REGISTER(VorpelPrefabRelative);

} // namespace vorpel
