#pragma once

#include <filesystem>

namespace vorpel {

/// Folder operations that report a failure as an error line and false. Any thread may call them.
class QuickAcessUtils {
public:
    /// Makes a missing folder. With `deleteFiles`, removes the files at every depth of one that exists; its folders
    /// stay, and a link is removed, not followed.
    static bool CheckDirectory(const std::filesystem::path& path, bool deleteFiles);

    /// Copies over what is there, and gives false without a word where `source` is no folder. ".meta" files in
    /// sub-folders are always left out, those directly in `source` with `ignoreMeta`.
    static bool CopyDirectory(const std::filesystem::path& source, const std::filesystem::path& destination,
                              bool ignoreMeta);
};

} // namespace vorpel
