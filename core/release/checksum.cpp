/*
 * Digests a file chunk by chunk with OpenSSL and compares digests as hexadecimal text.
 */
#include "core/release/checksum.h"

#include <memory>
#include <stdexcept>

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include "base/files.h"
#include "base/text.h"

namespace pelmora::Checksum {

namespace {

void Check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("SHA-256 indisponible");
}

}  // namespace

std::string Sha256Hex(InputFile& stream) {
    // Frees the context on every way out, including a throw from `Check` or from reading.
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    Check(context && EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr));
    ReadChunks(stream, [&](std::string_view chunk) {
        Check(EVP_DigestUpdate(context.get(), chunk.data(), chunk.size()));
    });
    unsigned char digest[SHA256_DIGEST_LENGTH];
    Check(EVP_DigestFinal_ex(context.get(), digest, nullptr));

    std::string hex;
    // Pads to two digits: byte 10 gives "0a", which keeps the length at 64.
    for (const unsigned char byte : digest) hex += fmt::format("{:02x}", byte);
    return hex;
}

bool Matches(std::string_view expected, std::string_view actual) {
    // Without the first test, two empty digests would match.
    return !expected.empty() && EqualsIgnoringCase(expected, actual);
}

}  // namespace pelmora::Checksum
