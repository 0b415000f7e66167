/*
 * Variables link themselves into a list as they are constructed; Reset restores them, newest
 * first.
 */
#include "engine/base/Static.h"

namespace vorpel {
namespace {

// Set before any dynamic initialization, so variables in other files can link themselves in
// whatever order they are constructed.
constinit Statics* newest = nullptr;

} // namespace

Statics::Statics() : next(std::exchange(newest, this)) {}

void Statics::Reset() {
    for (Statics* variable = newest; variable; variable = variable->next) variable->Restore();
}

} // namespace vorpel
