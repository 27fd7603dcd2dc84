#include "src/shell/call.hpp"

#include <sys/mman.h>

#include <cstdint>

namespace kadrelle::shell {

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

namespace {
bool same_ascii_nocase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}
}  // namespace

const std::string* Headers::find(std::string_view name) const {
  for (const auto& [n, v] : items_)
    if (same_ascii_nocase(n, name)) return &v;
  return nullptr;
}

const InvokeBody& take_body(const CommandCall& call) {
  if (call.body_source) {
    auto source = std::move(call.body_source);
    call.body_source = nullptr;
    call.body = source();
  }
  return call.body;
}

Headers Headers::without(std::string_view name) const {
  Headers out;
  for (const auto& [n, v] : items_)
    if (!same_ascii_nocase(n, name)) out.add(n, v);
  return out;
}

std::string argument_error(std::string_view command, std::string_view detail) {
  return "invalid arguments for command " + std::string(command) + ": " + std::string(detail);
}

}  // namespace kadrelle::shell
