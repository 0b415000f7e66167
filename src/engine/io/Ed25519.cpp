/*
 * Makes, reads and uses Ed25519 keys through OpenSSL. Private keys travel as PEM text and are
 * parsed anew for each call, while public keys and signatures are raw bytes of fixed length. The
 * smart pointers free the OpenSSL objects on every way out, exceptions included.
 */
#include "engine/io/Ed25519.h"

#include <memory>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include "engine/base/Error.h"

namespace vorpel {
namespace {

using Key = std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)>;
using Context = std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)>;
using Memory = std::unique_ptr<BIO, int (*)(BIO*)>;

Key ReadPrivateKey(std::string_view text) {
    // The buffer reads the text in place without copying it, so the text must outlive it.
    const Memory memory(BIO_new_mem_buf(text.data(), static_cast<int>(text.size())), BIO_free);
    Key key(memory ? PEM_read_bio_PrivateKey(memory.get(), nullptr, nullptr, nullptr) : nullptr, EVP_PKEY_free);
    // PEM can hold other kinds of key, such as RSA, which would parse without error.
    if (!key || EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519) throw Error("it is no PEM text of an Ed25519 key");
    return key;
}

Context NewContext() {
    Context context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!context) throw Error("Ed25519 is not available");
    return context;
}

} // namespace

std::string Ed25519::MakePrivateKey() {
    const Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), EVP_PKEY_free);
    const Memory memory(BIO_new(BIO_s_mem()), BIO_free);
    if (!key || !memory || !PEM_write_bio_PrivateKey(memory.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr)) {
        throw Error("an Ed25519 key cannot be made");
    }
    char* text = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &text);
    // The pointer leads into the memory buffer, so the text is copied before that is freed on
    // return.
    return {text, static_cast<size_t>(size)};
}

Ed25519::PublicKey Ed25519::PublicKeyOf(std::string_view privateKey) {
    PublicKey publicKey{};
    // Goes in as the room available and comes back as the number of bytes written.
    size_t size = publicKey.size();
    if (!EVP_PKEY_get_raw_public_key(ReadPrivateKey(privateKey).get(), publicKey.data(), &size)) {
        throw Error("its public key cannot be read");
    }
    return publicKey;
}

Ed25519::Signature Ed25519::Sign(std::string_view privateKey, ByteView message) {
    const Key key = ReadPrivateKey(privateKey);
    const Context context = NewContext();
    Signature signature{};
    size_t size = signature.size();
    // The digest stays null because Ed25519 does its own hashing; it also takes the message in a
    // single call, not in pieces.
    if (!EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) ||
        !EVP_DigestSign(context.get(), signature.data(), &size, message.data(), message.size())) {
        throw Error("the key cannot sign");
    }
    return signature;
}

// A malformed key or a signature of the wrong length gives false, like a mismatch; only a failure
// to make the context throws.
bool Ed25519::Verifies(const PublicKey& publicKey, ByteView message, ByteView signature) {
    const Key key(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, publicKey.data(), publicKey.size()),
                  EVP_PKEY_free);
    const Context context = NewContext();
    // The results are compared with 1 because OpenSSL may report errors as negative numbers, which
    // would count as true.
    return key && signature.size() == Signature().size() &&
           EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
           EVP_DigestVerify(context.get(), signature.data(), signature.size(), message.data(), message.size()) == 1;
}

} // namespace vorpel
