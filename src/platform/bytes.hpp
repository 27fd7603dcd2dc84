#pragma once
// A byte buffer whose new elements are left uninitialised: a body is read straight into it, so
// zeroing tens of megabytes first would only double the work.
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace kadrelle::platform {

template <class T>
struct UninitialisedAllocator : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = UninitialisedAllocator<U>;
  };
  UninitialisedAllocator() = default;
  template <class U>
  UninitialisedAllocator(const UninitialisedAllocator<U>&) noexcept {}
  template <class U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};
using Bytes = std::vector<std::uint8_t, UninitialisedAllocator<std::uint8_t>>;

}  // namespace kadrelle::platform
