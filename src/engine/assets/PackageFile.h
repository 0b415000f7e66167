#pragma once

#include <span>
#include <unordered_map>

#include "engine/assets/AssetFormat.h"
#include "engine/io/Zip.h"

namespace vorpel {

/// The stored form of a package: a ZIP archive of its assets' files, with an index of them. Any thread may use it.
class PackageFile {
public:
    /// The same assets always give the same bytes.
    static Bytes Write(std::span<const AssetFiles> assets);

    /// Errors, this one's and those of `Decode`, begin with `origin`: the file or address that the bytes came from.
    /// A package whose files would inflate to more than `largestContent` is refused.
    PackageFile(Bytes bytes, std::string origin, std::uint64_t largestContent = Zip::unbounded);

    const std::vector<AssetEntry>& Entries() const { return entries; }

    /// The asset that has this name or a part of this name, or null.
    const AssetEntry* Find(std::string_view name) const;

    Asset::Finish Decode(const AssetEntry& entry) const;

    /// What an error about the asset begins with.
    std::string PlaceOf(const AssetEntry& entry) const { return origin + ": " + entry.path; }

private:
    void ReadIndex();
    AssetFiles Read(const AssetEntry& entry) const;

    std::string origin;
    std::unique_ptr<Zip> zip;
    std::vector<AssetEntry> entries;
    std::unordered_map<std::string_view, const AssetEntry*> byName;
};

} // namespace vorpel
