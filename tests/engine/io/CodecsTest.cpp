#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "engine/io/Aes.h"
#include "engine/io/Base64.h"
#include "engine/io/Ed25519.h"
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

TEST(Ed25519, SignsAsTheStandardsExampleDoesAndVerifiesOnlyThatSignature) {
    const std::string key =
        "-----BEGIN PRIVATE KEY-----\n"
        "MC4CAQAwBQYDK2VwBCIEIJ1hsZ3v/VpguoRK9JLsLMREScVpezJpGXA7rAMcrn9g\n"
        "-----END PRIVATE KEY-----\n";
    const auto hex = [](const auto& bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); };
    const Ed25519::PublicKey publicKey = Ed25519::PublicKeyOf(key);
    const Ed25519::Signature signature = Ed25519::Sign(key, {});
    EXPECT_EQ(hex(publicKey), "d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a");
    EXPECT_EQ(hex(signature),
              "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e397"
              "01cf9b46bd25bf5f0595bbe24655141438e7a100b");
    EXPECT_TRUE(Ed25519::Verifies(publicKey, {}, signature));

    Ed25519::Signature altered = signature;
    altered[10] ^= 1;
    const Ed25519::PublicKey otherKey = Ed25519::PublicKeyOf(Ed25519::MakePrivateKey());
    EXPECT_FALSE(Ed25519::Verifies(publicKey, AsBytes("x"), signature));
    EXPECT_FALSE(Ed25519::Verifies(publicKey, {}, altered));
    EXPECT_FALSE(Ed25519::Verifies(otherKey, {}, signature));
    EXPECT_FALSE(Ed25519::Verifies(publicKey, {}, ByteView(signature).first(63)));
    EXPECT_THROW(Ed25519::Sign("-----BEGIN PRIVATE KEY-----\n-----END PRIVATE KEY-----\n", {}), Error);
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
