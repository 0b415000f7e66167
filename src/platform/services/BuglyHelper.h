#pragma once

#include "engine/object/Class.h"

namespace vorpel {

/// Starts the crash-report service, and keeps the extra fields that go with every report.
class BuglyHelper {
public:
    static void Describe(Class<BuglyHelper>& c);

    /// The extra fields start empty here, whatever was set before.
    static void Init(const std::string& id);
    static void SetExtra(const std::string& key, const std::string& value);
};

} // namespace vorpel
