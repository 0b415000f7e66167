#pragma once

#include "engine/world/World.h"

namespace vorpel {

/// Gives `devices` the offline implementation of every service.
void AddOfflineServices(Devices& devices);

} // namespace vorpel
