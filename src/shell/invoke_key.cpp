#include "src/shell/invoke_key.hpp"

#include <sys/random.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cstdio>

#include "src/shell/z85.hpp"

namespace kadrelle::shell {

std::string make_invoke_key() {
  std::uint8_t bytes[kInvokeKeyBytes];
  std::size_t filled = 0;
  while (filled < sizeof bytes) {
    const ssize_t n = getrandom(bytes + filled, sizeof bytes - filled, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      // Without a random source there is no safe key; this cannot happen on a working kernel.
      std::fprintf(stderr, "no random source for the invoke key: %s\n", std::strerror(errno));
      std::abort();
    }
    filled += static_cast<std::size_t>(n);
  }
  std::string key = *z85_encode(bytes, sizeof bytes);
  explicit_bzero(bytes, sizeof bytes);
  return key;
}

}  // namespace kadrelle::shell
