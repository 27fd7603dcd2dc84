/*
 * Wraps the Brotli library's one-shot encoder and its streaming decoder; each returns nothing
 * rather than partial output when it fails. Compression writes into a buffer sized to the
 * encoder's worst case and then trims it. Decompression either fills a buffer of exactly the
 * caller's size or grows one by doubling until the stream ends.
 */
#include "src/shell/brotli.hpp"

#include <brotli/decode.h>
#include <brotli/encode.h>

#include <algorithm>
#include <cstdint>

namespace kadrelle::shell {

std::optional<std::string> brotli_compress(std::string_view bytes, int quality) {
  // The buffer takes the encoder's worst-case bound, but never less than 64 bytes. size goes in as
  // the buffer's capacity and comes back as the count of bytes written, which the resize below
  // keeps.
  std::string out(std::max<std::size_t>(BrotliEncoderMaxCompressedSize(bytes.size()), 64), '\0');
  std::size_t size = out.size();
  if (!BrotliEncoderCompress(quality, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, bytes.size(),
                             reinterpret_cast<const std::uint8_t*>(bytes.data()), &size,
                             reinterpret_cast<std::uint8_t*>(out.data())))
    return std::nullopt;
  out.resize(size);
  return out;
}

std::optional<std::string> brotli_decompress(std::string_view stream, std::optional<std::size_t> size) {
  BrotliDecoderState* state = BrotliDecoderCreateInstance(nullptr, nullptr, nullptr);
  if (state == nullptr) return std::nullopt;
  std::string out;
  // With a known size the buffer is exactly that big, so a longer stream asks for more output and
  // fails. Otherwise the buffer starts at four times the input or 4096, whichever is larger; a
  // 1000-byte stream starts at 4096, then 8192.
  out.resize(size ? *size : std::max<std::size_t>(4 * stream.size(), 4096));
  const auto* next_in = reinterpret_cast<const std::uint8_t*>(stream.data());
  std::size_t available_in = stream.size();
  std::size_t total = 0;
  bool ok = false;
  for (;;) {
    auto* next_out = reinterpret_cast<std::uint8_t*>(out.data()) + total;
    std::size_t available_out = out.size() - total;
    const BrotliDecoderResult result =
        BrotliDecoderDecompressStream(state, &available_in, &next_in, &available_out, &next_out, nullptr);
    // The library moves next_out and shrinks available_out, so the bytes written so far are the
    // buffer size minus what is still free.
    total = out.size() - available_out;
    // A stream that yields more or less than its recorded size is not that file.
    if (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT && !size) {
      out.resize(std::max<std::size_t>(2 * out.size(), 4096));
      continue;
    }
    // Success also needs every input byte consumed, so bytes after the stream's end make the call
    // fail.
    ok = result == BROTLI_DECODER_RESULT_SUCCESS && available_in == 0 && (!size || total == *size);
    break;
  }
  // The decoder state is released on both outcomes before returning.
  BrotliDecoderDestroyInstance(state);
  if (!ok) return std::nullopt;
  out.resize(total);
  return out;
}

}  // namespace kadrelle::shell
