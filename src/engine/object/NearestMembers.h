#pragma once

#include "engine/object/ClassInfo.h"

namespace vorpel {

/// The names, nearest first, of at most three members of the class and its bases that `name` may be a typo of: the
/// instance members, or the static ones. Empty when none is close. A swap of two neighbours is one slip, as is a
/// letter added, dropped or changed; case does not count. Only error messages ask, so it takes its time.
std::vector<std::string_view> NearestMembers(const ClassInfo& type, std::string_view name, bool isStatic);

} // namespace vorpel
