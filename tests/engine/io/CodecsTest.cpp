#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "engine/io/Aes.h"
#include "engine/io/Base64.h"
#include "engine/io/Gzip.h"
#include "engine/io/Md5.h"
#include "support/TempFolder.h"

namespace vorpel {
namespace {

TEST(Base64, FollowsTheStandard) {
    const std::pair<const char*, const char*> cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foob", "Zm9vYg=="}};
    for (const auto& [plain, text] : cases) {
        EXPECT_EQ(Base64::Encode(AsBytes(plain)), text);
        EXPECT_EQ(Base64::Decode(text), CopyBytes(plain));
    }
    EXPECT_EQ(Base64::Decode(" Zm\r\n9v"), CopyBytes("foo"));
    for (const char* bad : {"Zg", "Z===", "Zg==Zg==", "Zm9*", "Zm9v----"}) EXPECT_THROW(Base64::Decode(bad), Error);
}

TEST(Md5, DigestsBytesAndLongFiles) {
    const TempFolder folder;
    EXPECT_EQ(Md5::HexOf(AsBytes("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Md5::HexOfFile(folder.Write("a", std::string(1000000, 'a'))), "7707d6ae4e027c70eea2a935c2296f21");
}

TEST(Gzip, RefusesCutAndOversizedStreams) {
    const Bytes plain(100000, 'x');
    const Bytes packed = Gzip::Compress(plain);
    EXPECT_EQ(Gzip::Decompress(packed, plain.size()), plain);
    EXPECT_EQ(Gzip::Decompress(Gzip::Compress({})), Bytes());
    EXPECT_THROW(Gzip::Decompress(packed, plain.size() - 1), Error);
    EXPECT_THROW(Gzip::Decompress(plain), Error);
    for (size_t size = 0; size < packed.size(); ++size) EXPECT_THROW(Gzip::Decompress({packed.data(), size}), Error);
}

TEST(Aes, DecryptsOnlyWholeDataUnderItsKey) {
    const ByteView key = AsBytes("0123456789abcdef");
    const Bytes secret = Aes::Cbc(key, key).Encrypt(AsBytes("text"));
    EXPECT_EQ(Aes::Cbc(key, key).Decrypt(secret), CopyBytes("text"));
    EXPECT_THROW(Aes::Cbc(AsBytes("fedcba9876543210"), key).Decrypt(secret), Error);
    EXPECT_THROW(Aes::Cbc(key, key).Decrypt(ByteView(secret).first(15)), Error);
    EXPECT_THROW(Aes::Cbc(key.first(5), key).Encrypt(secret), Error);
    EXPECT_THROW(Aes::Cbc(key, key.first(15)), Error);
}

} // namespace
} // namespace vorpel
