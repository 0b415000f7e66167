#pragma once

#include <future>

#include "engine/world/Sequence.h"

namespace vorpel {

/// Reading or decoding that a worker thread does for a load.
using LoadJob = std::shared_future<void>;

/// A load that is under way. It ends in a later frame, never inside the call that began it.
class LoadRequest final : public Wait {
public:
    static void Describe(Class<LoadRequest, Wait>& c);

    bool KeepWaiting() const override { return !isDone; }

    bool isDone = false;
    Ref<Object> result; ///< None when the load has failed, whose reason is in the log.
};

using LoadHandle = std::shared_ptr<LoadRequest>;

} // namespace vorpel
