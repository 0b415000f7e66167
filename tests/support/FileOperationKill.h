#pragma once

#include <functional>

namespace vorpel {

/// Runs `step` in a fork of this process and sends it SIGKILL as it enters its `operation`th file operation, counted
/// from 1: an open, a write, a copy, a sync, a truncation, a rename, a link, a removal or a new folder. The operation
/// is not carried out. Gives true when it was killed, and false when the step ended before that operation.
bool KillAtFileOperation(int operation, const std::function<void()>& step);

/// Whether this machine lets a test trace its children.
bool CanTraceChildren();

} // namespace vorpel
