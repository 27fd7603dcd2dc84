/*
 * Hashes a script with OpenSSL's SHA-256 and writes the digest as a quoted sha256 source for a
 * content security policy.
 */
#include "src/shell/script_hash.hpp"

#include <openssl/evp.h>

#include <stdexcept>

namespace kadrelle::shell {

std::string script_hash_source(std::string_view script) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int digest_size = 0;
  if (EVP_Digest(script.data(), script.size(), digest, &digest_size, EVP_sha256(), nullptr) != 1)
    throw std::runtime_error("SHA-256 failed");
  // Four Base64 characters per three digest bytes, rounded up, plus the NUL EVP_EncodeBlock
  // writes; SHA-256's 32 bytes give 44.
  unsigned char base64[4 * ((EVP_MAX_MD_SIZE + 2) / 3) + 1];
  const int length = EVP_EncodeBlock(base64, digest, static_cast<int>(digest_size));
  return "'sha256-" + std::string(reinterpret_cast<const char*>(base64), static_cast<std::size_t>(length)) + "'";
}

}  // namespace kadrelle::shell
