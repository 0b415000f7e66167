/*
 * Reads, writes, replaces and lists files through POSIX calls and std::filesystem. File owns one
 * descriptor of a regular file, and the static methods of Files build on it. Most failures become
 * an Error that names the action and the path, while the queries, Remove and RemoveDrafts do not
 * report them that way. Replace writes a draft beside the target and renames it, so readers find
 * either the old content or the new.
 */
#include "engine/io/Files.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Error.h"

namespace vorpel {
namespace {

namespace fs = std::filesystem;

// The default reason reads errno at the moment of the call, so nothing that could change errno may
// come between the failed call and this one.
[[noreturn]] void Fail(std::string_view action, const Path& path,
                       std::error_code reason = {errno, std::generic_category()}) {
    throw Error("cannot {} {}: {}", action, path.string(), reason.message());
}

int FlagsOf(File::Mode mode) {
    // Without O_NONBLOCK, opening a pipe would wait for its other end before it could be refused.
    constexpr int always = O_CLOEXEC | O_NONBLOCK;
    if (mode == File::Mode::Read) return always | O_RDONLY;
    // With O_APPEND each write goes to the current end, so after Clear the next one starts at 0
    // again.
    return always | O_WRONLY | O_CREAT | O_APPEND | (mode == File::Mode::Write ? O_TRUNC : 0);
}

template <class Content>
Content ReadWhole(const Path& path) {
    File file(path, File::Mode::Read);
    Content content(file.Size(), 0);
    // The file may shrink after it was measured: if 100 bytes were expected and 80 came, 80 are
    // kept. Bytes added meanwhile are not read.
    content.resize(file.Read({reinterpret_cast<std::uint8_t*>(content.data()), content.size()}).size());
    return content;
}

template <class Iterator>
std::vector<Path> Collect(const Path& folder, bool (*wanted)(const Path&)) {
    std::vector<Path> found;
    std::error_code failure;
    // A failed step also ends the iteration, so only the error code tells a broken listing from a
    // complete one.
    for (Iterator entry(folder, failure); !failure && entry != Iterator(); entry.increment(failure)) {
        if (wanted(entry->path())) found.push_back(entry->path());
    }
    if (failure) Fail("list", folder, failure);
    // The system lists entries in no particular order; sorting makes the result repeatable.
    std::ranges::sort(found);
    return found;
}

/// Beside the file, and named for the thread that writes it, so that writers on other threads keep out of its way.
Path DraftOf(const Path& path) {
    // For "save.json" on thread 1234 this is "save.json.1234.new". IsDraftOf must recognise the
    // same form.
    return fmt::format("{}.{}.new", path.string(), gettid());
}

bool IsDraftOf(const Path& candidate, const Path& path) {
    const std::string name = candidate.filename().string();
    const std::string start = path.filename().string() + '.';
    constexpr std::string_view end = ".new";
    // The length test demands at least one character between the two parts, so "save.json.new" is
    // no draft of "save.json"; "save.json.old.new" fails below, as "old" is no number.
    if (name.size() <= start.size() + end.size() || !name.starts_with(start) || !name.ends_with(end)) return false;
    const std::string_view writer =
        std::string_view(name).substr(start.size(), name.size() - start.size() - end.size());
    return std::ranges::all_of(writer, [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

File::File(Path name, Mode mode) : path(std::move(name)), descriptor(open(path.c_str(), FlagsOf(mode), 0666)) {
    if (descriptor < 0) Fail("open", path);
    struct stat status{};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        // The destructor does not run when a constructor throws, so the descriptor is closed by
        // hand.
        close(descriptor);
        throw Error("cannot open {}: it is not a file", path.string());
    }
}

File::~File() {
    close(descriptor);
}

std::uint64_t File::Size() const {
    struct stat status{};
    if (fstat(descriptor, &status) != 0) Fail("measure", path);
    return static_cast<std::uint64_t>(status.st_size);
}

// One read may bring less than was asked for, so it repeats until the buffer is full or the file
// ends. The result is the filled part of the caller's buffer.
ByteView File::Read(std::span<std::uint8_t> buffer) {
    size_t filled = 0;
    while (filled < buffer.size()) {
        const ssize_t count = TEMP_FAILURE_RETRY(read(descriptor, buffer.data() + filled, buffer.size() - filled));
        if (count < 0) Fail("read", path);
        if (count == 0) break;
        filled += static_cast<size_t>(count);
    }
    return buffer.first(filled);
}

void File::Write(ByteView bytes) {
    while (!bytes.empty()) {
        const ssize_t count = TEMP_FAILURE_RETRY(write(descriptor, bytes.data(), bytes.size()));
        if (count < 0) Fail("write", path);
        // A write may take only part: of 100 bytes with 60 written, the last 40 go round again.
        bytes = bytes.subspan(static_cast<size_t>(count));
    }
}

void File::Clear() {
    if (ftruncate(descriptor, 0) != 0) Fail("empty", path);
}

void File::Sync() {
    if (fdatasync(descriptor) != 0) Fail("write", path);
}

bool Files::IsFile(const Path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

bool Files::IsFolder(const Path& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

// No value means the size could not be read, which keeps a missing file apart from an empty one.
std::optional<std::uint64_t> Files::Size(const Path& path) {
    std::error_code failure;
    const std::uint64_t size = fs::file_size(path, failure);
    return failure ? std::nullopt : std::optional(size);
}

Path Files::Resolve(const Path& path) {
    const Path whole = fs::weakly_canonical(fs::absolute(path));
    // The end of the path need not exist. A closing slash leaves an empty file name, so
    // "/data/saves/" becomes "/data/saves".
    return whole.has_filename() ? whole : whole.parent_path();
}

Bytes Files::Read(const Path& path) {
    return ReadWhole<Bytes>(path);
}

std::string Files::ReadText(const Path& path) {
    return ReadWhole<std::string>(path);
}

// Empties the file before writing, so a failure midway leaves it incomplete; Replace keeps the old
// content instead.
void Files::Write(const Path& path, ByteView content) {
    MakeFolder(path.parent_path());
    File(path, File::Mode::Write).Write(content);
}

void Files::Replace(const Path& path, ByteView content) {
    MakeFolder(path.parent_path());
    const Path draft = DraftOf(path);
    try {
        File file(draft, File::Mode::Write);
        file.Write(content);
        // The content must reach the disk before the rename, or a crash could leave the name on an
        // incomplete file.
        file.Sync();
        Move(draft, path);
    } catch (const Error&) {
        // Remove reports failure only by its result, so the first error is the one that travels
        // on.
        Remove(draft);
        throw;
    }
}

void Files::Move(const Path& from, const Path& to) {
    if (rename(from.c_str(), to.c_str()) != 0) Fail("replace", to);
}

// A rename is recorded in the folder, so it is sure to survive a crash only once the folder itself
// is synced.
void Files::SyncFolder(const Path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) Fail("open", folder);
    const bool isSynced = fsync(descriptor) == 0;
    // Closing may overwrite errno, which Fail reads.
    const int reason = errno;
    close(descriptor);
    errno = reason;
    if (!isSynced) Fail("sync", folder);
}

bool Files::Remove(const Path& path) {
    return unlink(path.c_str()) == 0;
}

// Goes by the name alone, whichever thread wrote the draft, so it must not run while another
// thread is replacing the same file.
void Files::RemoveDrafts(const Path& path) {
    std::error_code failure;
    for (fs::directory_iterator entry(path.parent_path(), failure); !failure && entry != fs::directory_iterator();
         entry.increment(failure)) {
        if (IsDraftOf(entry->path(), path)) Remove(entry->path());
    }
}

void Files::MakeFolder(const Path& path) {
    // The parent of a bare file name is empty, and there is nothing to make.
    if (path.empty()) return;
    std::error_code failure;
    fs::create_directories(path, failure);
    if (failure) Fail("make the folder", path, failure);
}

std::vector<Path> Files::List(const Path& folder) {
    return Collect<fs::directory_iterator>(folder, IsFile);
}

std::vector<Path> Files::ListFolders(const Path& folder) {
    return Collect<fs::directory_iterator>(folder, IsFolder);
}

// Goes down into subfolders too, and sorts by the whole path across all of them.
std::vector<Path> Files::ListAll(const Path& folder) {
    return Collect<fs::recursive_directory_iterator>(folder, IsFile);
}

} // namespace vorpel
