#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Bytes.h"

// Any thread may use these. A failure is an `Error` that names the file and the reason.

namespace vorpel {

using Path = std::filesystem::path;

/// An open regular file, unbuffered.
class File {
public:
    enum class Mode {
        Read,
        Write,  ///< Creates or empties it.
        Append, ///< Creates it or writes on at its end.
    };

    File(Path path, Mode mode);
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File();

    std::uint64_t Size() const;

    /// Gives the part of `buffer` that was filled, which is all of it until the file ends.
    ByteView Read(std::span<std::uint8_t> buffer);
    void Write(ByteView bytes);
    void Clear();

    /// Returns once what was written has reached the storage device.
    void Sync();

private:
    Path path;
    int descriptor;
};

/// Whole files and folders.
class Files {
public:
    /// These three never throw.
    static bool IsFile(const Path& path);
    static bool IsFolder(const Path& path);
    static std::optional<std::uint64_t> Size(const Path& path);

    static bool IsHidden(const Path& path) { return path.filename().native().starts_with('.'); }

    /// Absolute, with its links followed as far as it exists, and with no separator at its end.
    static Path Resolve(const Path& path);

    static Bytes Read(const Path& path);
    static std::string ReadText(const Path& path);

    /// Writes in place, making the folders above the file.
    static void Write(const Path& path, ByteView content);
    static void Write(const Path& path, std::string_view content) { Write(path, AsBytes(content)); }

    /// Like `Write`, but a crash at any moment leaves either the old file or the new one. It may also leave the draft
    /// of the new one beside it, which `RemoveDrafts` clears away.
    static void Replace(const Path& path, ByteView content);
    static void Replace(const Path& path, std::string_view content) { Replace(path, AsBytes(content)); }

    /// Renames in one step, over a file that is already there.
    static void Move(const Path& from, const Path& to);

    /// Returns once the names in the folder, as renames and new files left them, have reached the storage device.
    static void SyncFolder(const Path& folder);

    /// Removes a file or a link; false where there was none or it had to stay.
    static bool Remove(const Path& path);

    /// Removes what calls of `Replace` for `path` left when they were cut short. Call it only where nobody else may be
    /// replacing that file at the time. Never throws.
    static void RemoveDrafts(const Path& path);

    static void MakeFolder(const Path& path);

    /// The files directly in a folder, sorted by name.
    static std::vector<Path> List(const Path& folder);
    static std::vector<Path> ListFolders(const Path& folder);

    /// The files in and below a folder, sorted. Links to folders are not followed.
    static std::vector<Path> ListAll(const Path& folder);
};

} // namespace vorpel
