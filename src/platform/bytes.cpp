#include "src/platform/bytes.hpp"

#include <sys/mman.h>

#include <cstdint>
#include <new>

namespace kadrelle::platform {

namespace {
constexpr std::size_t kHugePage = std::size_t(2) << 20;
std::size_t mapped_size(std::size_t bytes) { return (bytes + kHugePage - 1) / kHugePage * kHugePage; }
}  // namespace

// Mapped on a huge-page boundary (the mapping is made one huge page larger and trimmed), so
// that every huge page of it can be one.
void* allocate_large(std::size_t bytes) {
  const std::size_t size = mapped_size(bytes);
  void* raw = ::mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<std::uintptr_t>(raw);
  const std::uintptr_t aligned = (start + kHugePage - 1) / kHugePage * kHugePage;
  if (aligned > start) ::munmap(raw, aligned - start);
  if (const std::uintptr_t end = start + size + kHugePage; end > aligned + size)
    ::munmap(reinterpret_cast<void*>(aligned + size), end - (aligned + size));
#ifdef MADV_HUGEPAGE
  ::madvise(reinterpret_cast<void*>(aligned), size, MADV_HUGEPAGE);  // a hint: refused, it stays in small pages
#endif
  return reinterpret_cast<void*>(aligned);
}

void release_large(void* at, std::size_t bytes) noexcept { ::munmap(at, mapped_size(bytes)); }

}  // namespace kadrelle::platform
