#pragma once

#include "engine/object/Class.h"

namespace vorpel {

/// An authored asset that starts one service before the scripts run.
class TovrikSDKAutoInit : public Object {
public:
    /// Where they are, in the resources.
    static constexpr const char* folder = "TovrikSDKAutoInit";

    static void Describe(Class<TovrikSDKAutoInit, Object>& c);

    /// Starts them all in ascending `order`, without waiting in between, and calls `finish` when the last is ready.
    static void Init(const Callback<void()>& finish);

    /// Calls `finish` once, on the main thread, when the service is ready.
    virtual void DoInit(const Callback<void()>& finish) { finish(); }

    int order = 0;
};

} // namespace vorpel
