#pragma once

#include "engine/object/TypeInfo.h"

namespace vorpel {

/// The class as which scripts see a vector, colour, rectangle, byte array or callback object.
const ClassInfo& ClassOfValue(Kind kind);

} // namespace vorpel
