#pragma once
// Bodies a view hands over beside its call, as sealed memory (the web view copies a request body
// between processes several times, and ends the host on some bodies as soon as they are read;
// this way the bytes are copied once and the request's own body is never opened). Each is
// named by a random one-use token; the call that names it still passes every check of the
// bridge, and only then takes the bytes as its body. A body belongs to the view that staged it,
// is forgotten after a short while or when its view goes, and the store is bounded in bytes and
// in number.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "context/outcome.hpp"
#include "src/platform/sealed_bytes.hpp"

namespace kadrelle::shell {

// The header naming the staged bytes of a call; the call's own body is then empty.
inline constexpr std::string_view kStagedBodyHeader = "kadrelle-staged-body";
// Where the page process's extension puts the function that stages bytes, for the page script.
inline constexpr std::string_view kStageFunctionName = "__KADRELLE_STAGE__";

struct StagedLimits {
  std::size_t max_bytes = std::size_t(1) << 30;  // every staged body together
  std::size_t max_bodies = 64;  // every call's body is staged, so a few calls at once stage a few
  std::chrono::steady_clock::duration keep = std::chrono::seconds(30);
  std::chrono::steady_clock::duration sweep_every = std::chrono::seconds(5);
};

class StagedBodies {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  using Limits = StagedLimits;
  using Staged = std::shared_ptr<const platform::SealedBytes>;

  explicit StagedBodies(Limits limits = {}, Clock clock = &std::chrono::steady_clock::now);
  ~StagedBodies();
  StagedBodies(const StagedBodies&) = delete;
  StagedBodies& operator=(const StagedBodies&) = delete;

  // The token that names `bytes` for one call of `view`, or why they are not kept.
  context::Outcome<std::string> stage(std::uint64_t view, Staged bytes);
  // The bytes `token` names, once, for the view that staged them; the token is spent either way.
  context::Outcome<Staged> take(std::uint64_t view, std::string_view token);
  // Lets the bytes go unread (their call was refused); only the staging view's token counts.
  void release(std::uint64_t view, std::string_view token);
  void view_gone(std::uint64_t view);

  std::size_t staged_count() const;
  std::size_t staged_bytes() const;

 private:
  struct Entry {
    std::uint64_t view = 0;
    Staged bytes;
    std::chrono::steady_clock::time_point at;
  };
  void drop_expired(std::chrono::steady_clock::time_point now);
  void start_sweeper();

  Limits limits_;
  Clock clock_;
  mutable std::mutex mutex_;
  std::map<std::string, Entry, std::less<>> entries_;
  std::size_t bytes_ = 0;
  std::condition_variable sweep_wake_;
  std::thread sweeper_;
  bool stopping_ = false;
};

}  // namespace kadrelle::shell
