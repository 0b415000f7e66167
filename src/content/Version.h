#pragma once

#include <string>
#include <string_view>

namespace vorpel {

/// The version of an application or of its content, split at its last dot.
struct Version {
    /// Throws unless a whole number follows that dot.
    explicit Version(std::string_view text);

    /// Whether content of this version may run on that application.
    bool Suits(const Version& application) const { return prefix == application.prefix && build >= application.build; }

    std::string prefix;
    int build = 0;
};

} // namespace vorpel
