#pragma once
// Bytes another process handed over as a sealed memory file, mapped read-only in place. The
// seals are what make the mapping safe to read: a file that could still shrink would end the
// host (SIGBUS) the moment its sender cut it, and one that could still be written could change
// under the write that copies it.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "context/outcome.hpp"

namespace kadrelle::platform {

class SealedBytes {
 public:
  ~SealedBytes();
  SealedBytes(const SealedBytes&) = delete;
  SealedBytes& operator=(const SealedBytes&) = delete;

  const std::uint8_t* data() const { return data_; }
  std::size_t size() const { return size_; }

  // Takes `fd` (closed either way). Refuses a descriptor that is not a memory file sealed
  // against writing, growing and shrinking, an empty one, or one larger than `limit`.
  static context::Outcome<std::shared_ptr<const SealedBytes>> map(int fd, std::size_t limit);

 private:
  SealedBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  const std::uint8_t* data_;
  std::size_t size_;
};

}  // namespace kadrelle::platform
