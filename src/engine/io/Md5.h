#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/Bytes.h"

struct evp_md_ctx_st;

namespace vorpel {

/// An MD5 digest in the making. It detects damage, not forgery.
class Md5 {
public:
    using Digest = std::array<std::uint8_t, 16>;

    Md5();

    void Add(ByteView bytes);
    Digest Finish();

    static Digest Of(ByteView bytes);

    /// 32 lower-case hexadecimal digits.
    static std::string HexOf(ByteView bytes);
    /// Reads the file piece by piece.
    static std::string HexOfFile(const std::filesystem::path& path);

private:
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> context;
};

} // namespace vorpel
