#pragma once

#include <filesystem>

namespace vorpel {

/// Copies a folder into another so that a crash at any moment leaves the destination either as it was or with the whole
/// copy in it, and never a file cut short.
///
/// The copy is first made in a folder beside the destination (its name with ".install"), and marked as whole once it
/// is. Then each file is renamed into its place, the manifest last. `Finish` completes a marked copy and drops an
/// unmarked one, so it is called before anything reads the destination, and again on the way into every copy.
class ContentInstall {
public:
    /// Files in the destination that the source lacks stay. With `ignoreMeta`, and always below the top, files that end
    /// with ".meta" are left out. Throws, having left the destination as it was, when the copy cannot be made.
    static void Copy(const std::filesystem::path& source, const std::filesystem::path& destination, bool ignoreMeta);

    /// Any error is logged.
    static void Finish(const std::filesystem::path& destination);
};

} // namespace vorpel
