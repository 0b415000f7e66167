#pragma once

#include "engine/object/Class.h"
#include "engine/vendors/CrashReportService.h"
#include "engine/vendors/Vendors.h"

namespace vorpel {

/// The crash-report service as static functions, which is how scripts see it.
class CrashReportAgent {
    template <auto method>
    struct Forward;

    template <class... Args, void (CrashReportService::*method)(Args...)>
    struct Forward<method> {
        static void Call(Args... args) { (Vendors::Get<CrashReportService>().*method)(args...); }
    };

public:
    static void Describe(Class<CrashReportAgent>& c);

    /// Calls that method of the world's service.
    template <auto method>
    static constexpr auto call = &Forward<method>::Call;
};

} // namespace vorpel
