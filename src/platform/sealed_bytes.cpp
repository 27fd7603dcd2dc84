/*
 * Maps a memory file read-only, and only once the file is sealed against shrinking, growing and
 * writing, so the mapped bytes cannot change under the reader. The descriptor is closed on every
 * path, success included, because a mapping stays valid after its descriptor is closed. The object
 * unmaps in its destructor, so the bytes live as long as the last shared pointer to them.
 */
#include "src/platform/sealed_bytes.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace kadrelle::platform {

SealedBytes::~SealedBytes() { ::munmap(const_cast<std::uint8_t*>(data_), size_); }

context::Outcome<std::shared_ptr<const SealedBytes>> SealedBytes::map(int fd, std::size_t limit) {
  // Closes the descriptor on every return, so the caller gives it up whatever the outcome.
  struct Closer {
    int fd;
    ~Closer() {
      if (fd >= 0) ::close(fd);
    }
  } closer{fd};
  if (fd < 0) return context::fail("no memory file");
  constexpr int kNeeded = F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE;
  const int seals = ::fcntl(fd, F_GET_SEALS);  // fails on anything but a memory file
  // All three seals must be set; a file missing any one of them is refused.
  if (seals < 0 || (seals & kNeeded) != kNeeded) return context::fail("not a sealed memory file");
  struct stat st{};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return context::fail("not a sealed memory file");
  if (st.st_size <= 0) return context::fail("no bytes");
  const auto size = static_cast<std::size_t>(st.st_size);
  // The limit is inclusive: a file of exactly `limit` bytes is mapped.
  if (size > limit) return context::fail("body too large for the bridge: " + std::to_string(size) + " bytes");
  void* at = ::mmap(nullptr, size, PROT_READ, MAP_SHARED, fd, 0);
  if (at == MAP_FAILED) return context::fail("the bytes cannot be mapped");
  return std::shared_ptr<const SealedBytes>(new SealedBytes(static_cast<const std::uint8_t*>(at), size));
}

}  // namespace kadrelle::platform
