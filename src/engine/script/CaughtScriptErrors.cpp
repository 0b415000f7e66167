/*
 * Links the living catchers into a chain from the innermost outwards, so they must be destroyed in
 * the reverse order of their construction.
 */
#include "engine/script/CaughtScriptErrors.h"

#include "engine/base/Error.h"

namespace vorpel {
namespace {

CaughtScriptErrors* innermost = nullptr;

} // namespace

CaughtScriptErrors::CaughtScriptErrors() : outer(innermost) {
    innermost = this;
}

CaughtScriptErrors::~CaughtScriptErrors() {
    innermost = outer;
}

void CaughtScriptErrors::Rethrow() const {
    if (first) throw Error(*first);
}

bool CaughtScriptErrors::Catch(const std::string& report) {
    if (!innermost) return false;
    // Later reports are swallowed, yet still count as caught.
    if (!innermost->first) innermost->first = report;
    return true;
}

} // namespace vorpel
