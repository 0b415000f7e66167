/*
 * Splits a version at its last dot, so that "1.2.34" gives the prefix "1.2" and the build 34.
 */
#include "content/Version.h"

#include <charconv>

#include "engine/base/Error.h"

namespace vorpel {

Version::Version(std::string_view text) : prefix(text.substr(0, text.rfind('.'))) {
    // Without a dot the whole text is the prefix. The minimum then keeps substr in range, and the
    // empty digits fail below.
    const std::string_view digits = text.substr(std::min(text.size(), prefix.size() + 1));
    const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), build);
    if (read.ec != std::errc() || read.ptr != digits.data() + digits.size()) {
        throw Error("The version \"{}\" does not end in a dot and a build number", text);
    }
}

} // namespace vorpel
