#pragma once

#include <filesystem>

#include "engine/base/Bytes.h"

namespace vorpel {

/// Decides whether a package or script file may be used. One that came with the application may. One from anywhere
/// else, such as an update in the persistent content folder, may only when its bytes are those that a vouched-for
/// manifest lists for its name, by size and MD5: the manifest in use, or failing that the one in the content folders
/// now, since an update may have been installed since. The signature of the manifest covers such a file through it.
///
/// A file is read for its digest once for each state that it is in (its size and modification time), so that loading
/// many packages stays cheap. The main thread alone may call.
class DownloadedFiles {
public:
    enum class List { packages, scripts };

    static bool IsShipped(const std::filesystem::path& file);

    static bool IsVouchedFor(const std::filesystem::path& file, List list);

    /// The same for bytes that were read from `file`, which are what is checked.
    static bool IsVouchedFor(const std::filesystem::path& file, List list, ByteView bytes);

    /// Whether a package file may be opened. One that is missing may, to fail as a missing one does. A refusal is an
    /// error line that names the file.
    static bool MayOpenPackage(const std::filesystem::path& file);
};

} // namespace vorpel
