#pragma once
// Large raw bodies arrive as several concurrent parts (the web view carries one big body far
// more slowly than a few smaller ones); the host keeps them here until the call's commit asks for
// the whole body. Pending calls are bounded in bytes and in number, and forgotten when idle.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

#include "src/shell/call.hpp"

namespace kadrelle::shell {

inline constexpr std::string_view kPartCallHeader = "kadrelle-part-call";
inline constexpr std::string_view kPartIndexHeader = "kadrelle-part-index";    // "commit" on the final request
inline constexpr std::string_view kPartCountHeader = "kadrelle-part-count";
inline constexpr std::string_view kPartTotalHeader = "kadrelle-part-total";
inline constexpr std::string_view kPartCommit = "commit";

// Where one request stands in a call sent in parts. Part i of n carries the bytes from
// i × ceil(total / n), ceil(total / n) of them (the last one the rest).
struct PartLabel {
  std::string call;
  bool commit = false;
  std::size_t index = 0;
  std::size_t count = 0;
  std::size_t total = 0;
};

// None of the headers: an ordinary call. Some but not all, or unreadable values: a text.
std::variant<std::monostate, PartLabel, std::string> read_part_label(const Headers& headers);

struct PartLimits {
  std::size_t max_bytes = std::size_t(1) << 30;  // every pending call's announced total together
  std::size_t max_calls = 16;
  std::size_t max_parts = 1024;
  std::chrono::steady_clock::duration idle = std::chrono::seconds(60);
  // How often a timer forgets idle calls, whether or not parts still arrive.
  std::chrono::steady_clock::duration sweep_every = std::chrono::seconds(5);
  // How many ended calls are remembered, so that a late part of one is refused, not started anew.
  std::size_t ended_kept = 4096;
};

class PartStore {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  using Limits = PartLimits;

  explicit PartStore(Limits limits = {}, Clock clock = &std::chrono::steady_clock::now);
  ~PartStore();
  PartStore(const PartStore&) = delete;
  PartStore& operator=(const PartStore&) = delete;

  // Keeps one part's bytes. An answer with a text fails the whole call: its parts are let go
  // and its commit answers the same text.
  std::optional<std::string> add(const PartLabel& label, std::string_view command, Bytes bytes);
  // The whole body once every part is in; the call is forgotten either way.
  std::variant<Bytes, std::string> take(const PartLabel& label, std::string_view command);
  // Fails a call for a part the bridge refused before reading it.
  void fail_call(const PartLabel& label, std::string_view command, std::string text);

  std::size_t pending_calls() const;
  std::size_t pending_bytes() const;  // reserved by the announced totals

 private:
  struct Pending {
    std::string command;
    std::size_t count = 0;
    std::size_t total = 0;
    std::size_t received = 0;
    // Each part is copied into its place as it arrives, so the commit has nothing left to do.
    std::shared_ptr<Bytes> whole;
    std::vector<bool> claimed;
    std::optional<std::string> failure;
    std::chrono::steady_clock::time_point touched;
    std::uint64_t order = 0;
  };
  void drop_idle(std::chrono::steady_clock::time_point now);
  // Lets a call go and remembers why, for its late parts and its commit.
  void release(std::map<std::string, Pending>::iterator it, std::string why);
  std::optional<std::string> fail(Pending& call, std::string text);
  void start_sweeper();

  Limits limits_;
  Clock clock_;
  mutable std::mutex mutex_;
  std::map<std::string, Pending> calls_;
  std::map<std::string, std::string> ended_;
  std::deque<std::string> ended_order_;
  std::size_t reserved_ = 0;
  std::uint64_t next_order_ = 0;
  std::condition_variable sweep_wake_;
  std::thread sweeper_;
  bool stopping_ = false;
};

}  // namespace kadrelle::shell
