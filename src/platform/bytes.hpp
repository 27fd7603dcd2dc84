#pragma once
// A byte buffer whose new elements are left uninitialised: a body is read straight into it, so
// zeroing tens of megabytes first would only double the work.
//
// Large buffers (a body, its parts, a file) are mapped in huge pages where the system allows it:
// a body of tens of megabytes is otherwise thousands of page faults, which on some machines cost
// more than everything else the bridge does with it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace kadrelle::platform {

void* allocate_large(std::size_t bytes);
void release_large(void* at, std::size_t bytes) noexcept;
inline constexpr std::size_t kLargeBuffer = std::size_t(2) << 20;

template <class T>
struct UninitialisedAllocator : std::allocator<T> {
  using value_type = T;
  template <class U>
  struct rebind {
    using other = UninitialisedAllocator<U>;
  };
  UninitialisedAllocator() = default;
  template <class U>
  UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) {
    if (n > std::size_t(-1) / sizeof(T)) throw std::bad_array_new_length();
    if (n * sizeof(T) < kLargeBuffer) return std::allocator<T>::allocate(n);
    return static_cast<T*>(allocate_large(n * sizeof(T)));
  }
  void deallocate(T* p, std::size_t n) noexcept {
    if (n * sizeof(T) < kLargeBuffer) return std::allocator<T>::deallocate(p, n);
    release_large(p, n * sizeof(T));
  }
  template <class U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
  friend bool operator==(const UninitialisedAllocator&, const UninitialisedAllocator&) noexcept { return true; }
  friend bool operator!=(const UninitialisedAllocator&, const UninitialisedAllocator&) noexcept { return false; }
};
using Bytes = std::vector<std::uint8_t, UninitialisedAllocator<std::uint8_t>>;

}  // namespace kadrelle::platform
