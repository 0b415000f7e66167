#pragma once

#include "platform/bridge/ServiceWrapper.h"

namespace vorpel {

/// Passes the scripts' calls on to the crash-report service, which `BuglyHelper` has started.
class TovrikSDK_Bugly final : public ServiceWrapper<TovrikSDK_Bugly, WrapperScope::Process> {
public:
    static constexpr const char* receiver = "SDK_Bugly";

    static void Describe(Class<TovrikSDK_Bugly, Behaviour>& c);

    /// The label of this integration, for scripts to show.
    static inline Static<std::string> version{"1.0.0"};
};

} // namespace vorpel
