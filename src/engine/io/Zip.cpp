#include "engine/io/Zip.h"

#include <algorithm>
#include <array>

#include <zip.h>

#include "engine/base/Error.h"
#include "engine/base/ScopeExit.h"

namespace vorpel {
namespace {

constexpr zip_uint16_t firstDosDate = 1 << 5 | 1;
constexpr zip_uint32_t plainFileMode = 0100644U << 16;
constexpr zip_uint32_t deflateLevel = 6;

/// Deflate cannot do better, so a file that claims to is lying about its size.
constexpr std::uint64_t bestRatio = 1032;

using Archive = std::unique_ptr<zip_t, void (*)(zip_t*)>;
using Source = std::unique_ptr<zip_source_t, void (*)(zip_source_t*)>;

Source SourceOf(ByteView bytes) {
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
    if (!source) throw std::bad_alloc();
    return source;
}

Archive Open(const Source& source, int flags) {
    zip_error_t error;
    zip_error_init(&error);
    const ScopeExit forget([&] { zip_error_fini(&error); });
    Archive archive(zip_open_from_source(source.get(), flags, &error), zip_discard);
    if (!archive) throw Error("the archive is foreign, damaged or cut off ({})", zip_error_strerror(&error));
    zip_source_keep(source.get());
    return archive;
}

bool IsCompressedAlready(std::string_view name) {
    constexpr std::array<std::string_view, 8> endings{".png", ".jpg",  ".jpeg", ".ogg",
                                                      ".mp3", ".flac", ".mp4",  ".webm"};
    return std::any_of(endings.begin(), endings.end(), [&](std::string_view each) { return name.ends_with(each); });
}

void Add(zip_t* archive, const std::string& name, ByteView content) {
    if (content.size() > Zip::largestFile) throw Error("{} is too large for an archive", name);
    Source source = SourceOf(content);
    const zip_int64_t place = zip_file_add(archive, name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
    if (place < 0) throw Error("{} cannot go into an archive: {}", name, zip_strerror(archive));
    static_cast<void>(source.release());
    zip_file_set_dostime(archive, place, 0, firstDosDate, 0);
    zip_file_set_external_attributes(archive, place, 0, ZIP_OPSYS_UNIX, plainFileMode);
    zip_set_file_compression(archive, place, IsCompressedAlready(name) ? ZIP_CM_STORE : ZIP_CM_DEFLATE, deflateLevel);
}

Bytes ContentOf(zip_source_t* source) {
    zip_stat_t status;
    if (zip_source_stat(source, &status) != 0 || zip_source_open(source) != 0)
        throw Error("the archive was not written");
    Bytes bytes(status.size);
    zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    return bytes;
}

} // namespace

Bytes Zip::Write(const std::map<std::string, ByteView>& files) {
    const Source target = SourceOf({});
    Archive archive = Open(target, ZIP_TRUNCATE);
    for (const auto& [name, content] : files) Add(archive.get(), name, content);
    if (zip_close(archive.get()) != 0) throw Error("the archive was not written: {}", zip_strerror(archive.get()));
    static_cast<void>(archive.release());
    return ContentOf(target.get());
}

Zip::Zip(Bytes archiveBytes, std::uint64_t largestContent)
    : bytes(std::move(archiveBytes)), archive(Open(SourceOf(bytes), ZIP_RDONLY)) {
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    std::uint64_t content = 0;
    for (zip_int64_t place = 0; place < count; ++place) {
        zip_stat_t status;
        if (zip_stat_index(archive.get(), place, 0, &status) == 0 && (status.valid & ZIP_STAT_SIZE)) {
            content += std::min<std::uint64_t>(status.size, largestContent);
            if (content > largestContent) throw Error("it would inflate to more than {} bytes", largestContent);
        }
        if (const char* name = zip_get_name(archive.get(), place, ZIP_FL_ENC_RAW)) listing.emplace(name, place);
    }
}

Bytes Zip::Read(std::string_view name) const {
    const auto found = listing.find(name);
    if (found == listing.end()) throw Error("the archive holds no {}", name);

    const std::scoped_lock lock(reading);
    zip_stat_t status;
    const bool isPlausible = zip_stat_index(archive.get(), found->second, 0, &status) == 0 &&
                             (status.comp_method == ZIP_CM_STORE || status.comp_method == ZIP_CM_DEFLATE) &&
                             status.comp_size <= bytes.size() && status.size <= status.comp_size * bestRatio;
    if (!isPlausible) throw Error("{} is damaged in the archive", name);
    if (status.size > largestFile) throw Error("{} is too large", name);

    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive.get(), found->second, 0),
                                                                 zip_fclose);
    Bytes content(status.size);
    // The checksum is compared only once a read meets the end.
    char beyond = 0;
    const bool isWhole =
        file && zip_fread(file.get(), content.data(), content.size()) == static_cast<zip_int64_t>(status.size) &&
        zip_fread(file.get(), &beyond, 1) == 0;
    if (!isWhole) throw Error("{} is damaged in the archive", name);
    return content;
}

} // namespace vorpel
