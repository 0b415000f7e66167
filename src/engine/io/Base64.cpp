/*
 * Converts between bytes and Base64 text with OpenSSL's block functions, adding the checks on
 * size, padding and white space that those leave to the caller.
 */
#include "engine/io/Base64.h"

#include <limits>

#include <openssl/evp.h>

#include "engine/base/Error.h"

namespace vorpel {
namespace {

// OpenSSL counts in int; half its range leaves room for the text to be a third longer than the
// bytes.
int LengthOf(ByteView bytes) {
    if (bytes.size() > std::numeric_limits<int>::max() / 2) throw Error("too much data for Base64");
    return static_cast<int>(bytes.size());
}

} // namespace

std::string Base64::Encode(ByteView bytes) {
    const int length = LengthOf(bytes);
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    // This also writes a closing zero, which lands on the string's own terminator.
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(), length);
    return text;
}

Bytes Base64::Decode(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    if (digits.empty()) return {};

    // The library reads "=" as a zero wherever it stands, and drops a closing "-".
    const size_t end = std::min(digits.find_first_of("=-"), digits.size());
    // Everything from the first "=" or "-" on must be "", "=" or "==", so "A=B=" is refused.
    const std::string_view padding = std::string_view(digits).substr(end);
    Bytes bytes(digits.size() / 4 * 3);
    if (digits.size() % 4 != 0 || !std::string_view("==").starts_with(padding) ||
        EVP_DecodeBlock(bytes.data(), AsBytes(digits).data(), LengthOf(AsBytes(digits))) < 0) {
        throw Error("the text is not Base64");
    }
    // The library decodes each "=" into a zero byte: "QQ==" gives 3 bytes, of which 1 is kept.
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

} // namespace vorpel
