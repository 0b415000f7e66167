#pragma once

#include "engine/world/Behaviour.h"

namespace vorpel {

/// The development overlay. It draws nothing, and so takes no part in the frame.
class DevelopmentTips final : public Behaviour {};

} // namespace vorpel
