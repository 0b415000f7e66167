#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/base/Bytes.h"

struct zip;

namespace vorpel {

/// A ZIP archive in memory. Any thread may read from it. Its names are never used as paths on the disk.
class Zip {
public:
    static constexpr std::uint64_t largestFile = 512 << 20;
    static constexpr std::uint64_t unbounded = UINT64_MAX;

    /// The same files always give the same bytes. There must be at least one.
    static Bytes Write(const std::map<std::string, ByteView>& files);

    /// Throws for bytes that are foreign or cut off, or whose files would inflate to more than `largestContent`
    /// together. Since a file is never read past the size that the archive gives it, that bounds what it can take.
    explicit Zip(Bytes archive, std::uint64_t largestContent = unbounded);

    /// The names of the files, each with its place in the archive.
    const std::map<std::string, std::uint64_t, std::less<>>& Listing() const { return listing; }

    /// Throws for a file that is missing, damaged or too large.
    Bytes Read(std::string_view name) const;

private:
    Bytes bytes;
    std::unique_ptr<zip, void (*)(zip*)> archive;
    std::map<std::string, std::uint64_t, std::less<>> listing;
    mutable std::mutex reading;
};

} // namespace vorpel
