#pragma once

#include "engine/io/Files.h"
#include "engine/io/Gzip.h"

namespace vorpel {

/// The GZip form in which scripts are stored. A stream that is damaged or cut off is an `Error`.
class LuaZipHelper {
public:
    static Bytes GetCompressBytes(ByteView bytes) { return Gzip::Compress(bytes); }
    static Bytes GetDecompressBytes(ByteView bytes) { return Gzip::Decompress(bytes); }
    static Bytes UnZipOneFile(ByteView bytes) { return GetDecompressBytes(bytes); }

    static bool ZipFile(const Path& source, const Path& target) {
        Files::Replace(target, GetCompressBytes(Files::Read(source)));
        return true;
    }
};

} // namespace vorpel
