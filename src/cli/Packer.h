#pragma once

#include "engine/io/Files.h"

namespace vorpel {

/// `vorpel pack`: makes the packed game `app` of the folder `source`. The same source gives the same bytes. It throws
/// with the name of the file that it refuses, and then `app` is as it was. It makes a world of its own.
void PackGame(const Path& source, const Path& app);

} // namespace vorpel
