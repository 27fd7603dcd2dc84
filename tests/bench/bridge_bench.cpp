// The host's own share of a bridge call, without the web view: the 60 MB file write of the fs
// plugin against a plain write() of the same bytes to the same folder, and a small admitted
// call through the bridge's checks, worker pool and answer queue against calling the module.
#include <fcntl.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <sstream>

#include <benchmark/benchmark.h>

#include "context/capability.hpp"
#include "context/manifests.hpp"
#include "src/plugins/file_access_scope.hpp"
#include "src/plugins/fs_plugin.hpp"
#include "src/shell/bridge.hpp"
#include "src/shell/builtin_modules.hpp"

using namespace kadrelle;

namespace {

// 60 << 20 is 60 × 1,048,576 = 62,914,560 bytes, the size both write benchmarks write and report
// per iteration.
constexpr std::size_t kSize = 60u << 20;

// The folder is made once, on first use, by mkdtemp, which fills in the XXXXXX of the template in
// place, so the template must be a writable copy; main removes the folder at the end.
const std::string& folder() {
  static const std::string dir = [] {
    std::string templ = (std::filesystem::temp_directory_path() / "kadrelle-bench-XXXXXX").string();
    return std::string(mkdtemp(templ.data()));
  }();
  return dir;
}

// Built once from a linear congruential sequence seeded with 7, keeping the top byte of each
// state, so both write benchmarks send the same 60 MB.
const shell::Bytes& payload() {
  static const shell::Bytes bytes = [] {
    shell::Bytes b(kSize);
    std::uint32_t seed = 7;
    for (auto& x : b) x = static_cast<std::uint8_t>((seed = seed * 1103515245u + 12345u) >> 24);
    return b;
  }();
  return bytes;
}

// O_TRUNC makes each iteration write the whole file anew; the inner loop resumes after a short
// write and stops on an error or a zero-byte write.
void PlainWrite60MB(benchmark::State& state) {
  const std::string path = folder() + "/plain.bin";
  for (auto _ : state) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::uint8_t* p = payload().data();
    std::size_t left = kSize;
    while (left > 0) {
      const ssize_t n = write(fd, p, left);
      if (n <= 0) break;
      p += n;
      left -= static_cast<std::size_t>(n);
    }
    close(fd);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSize));
}

// The scope allows only this one path, and the call is built before the loop, so the timed part is
// write_file itself.
void WriteFileCommand60MB(benchmark::State& state) {
  plugins::FileAccessScope scope;
  const std::string path = folder() + "/chosen.bin";
  scope.allow(path);
  shell::CommandCall call;
  call.command = "write_file";
  call.headers.add("path", path);
  call.headers.add("options", "undefined");
  call.body = shell::InvokeBody::of_raw(payload());
  for (auto _ : state) {
    const auto r = plugins::write_file(call, scope);
    if (!r.ok) state.SkipWithError(r.error.c_str());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSize));
}

// Worker tasks are posted from other threads and run here one at a time; run_one blocks until a
// task is queued.
class Main {
 public:
  void post(std::function<void()> f) {
    std::lock_guard lock(m_);
    q_.push_back(std::move(f));
    cv_.notify_one();
  }
  void run_one() {
    std::unique_lock lock(m_);
    cv_.wait(lock, [this] { return !q_.empty(); });
    auto f = std::move(q_.front());
    q_.pop_front();
    // The lock is released before running the task, so a task that posts again does not wait on
    // m_.
    lock.unlock();
    f();
  }

 private:
  std::mutex m_;
  std::condition_variable cv_;
  std::deque<std::function<void()>> q_;
};

// The same key is given to the Bridge and sent in each call's invoke key header; a call carrying
// another key is dropped.
constexpr const char* kKey = "0123456789abcdefghij";

void ModuleCallDirect(benchmark::State& state) {
  auto app = shell::make_builtin_modules({})[4];
  shell::CommandCall call;
  call.command = "version";
  for (auto _ : state) benchmark::DoNotOptimize(app->run(call));
}

void SmallCallThroughBridge(benchmark::State& state) {
  // value() throws if the capability does not resolve, ending the benchmark before it starts.
  auto authority = std::make_shared<const context::SharedCommandAuthority>(context::build_command_authority(
      context::build_permission_manifests(), context::build_resolved_capability().value()));
  Main main;
  std::ostringstream err;
  shell::Bridge bridge(kKey, shell::make_authority_gate(authority), [&](std::function<void()> f) { main.post(std::move(f)); }, err);
  for (auto& m : shell::make_builtin_modules({})) bridge.add_module(m);
  // A fresh IncomingCall is built each iteration because receive takes it by move.
  for (auto _ : state) {
    shell::IncomingCall call;
    call.command = "plugin:app|version";
    call.headers.add(std::string(shell::kInvokeKeyHeader), kKey);
    call.headers.add("Origin", "kadrelle://localhost");
    call.headers.add("Content-Type", "application/json");
    // As the page script sends it: "{}", its length announced.
    call.headers.add(std::string(shell::kBodyLengthHeader), "2");
    call.view_uri = "kadrelle://localhost/index.html";
    call.window_label = call.webview_label = "main";
    bool answered = false;
    std::string refusal;
    // The body source yields an empty JSON object, matching the announced length of 2.
    const auto fate = bridge.receive(std::move(call), [] { return shell::InvokeBody::of_json(shell::Json::object()); },
                                     [&](const shell::CommandResult& r) {
                                       answered = true;
                                       if (!r.ok) refusal = r.error;
                                     });
    // A refused or dropped call posts nothing: waiting for its answer would never end.
    if (fate == shell::Bridge::Fate::Dispatched) main.run_one();
    // Stopping after the first failure avoids reporting the same refusal on every iteration.
    if (!answered || !refusal.empty()) {
      state.SkipWithError(refusal.empty() ? "no answer" : ("refused: " + refusal).c_str());
      break;
    }
  }
}

BENCHMARK(PlainWrite60MB)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(WriteFileCommand60MB)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(ModuleCallDirect)->Unit(benchmark::kMicrosecond);
BENCHMARK(SmallCallThroughBridge)->Unit(benchmark::kMicrosecond);

// Keeps each run's real time per iteration for the ratio lines.
class Collecting : public benchmark::ConsoleReporter {
 public:
  // Errored runs only raise the failure count that sets the exit code; the others are keyed by
  // benchmark_name, which for benchmarks registered with MinTime(1.0) ends in "/min_time:1.000".
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.error_occurred) {
        failed += 1;
      } else {
        times[r.benchmark_name()] = r.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
  int failed = 0;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Collecting reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto& t = reporter.times;
  // No ratio against an anchor that is zero or did not run.
  const auto ratio = [&](const char* a, const char* b, int digits) -> std::string {
    // Testing !(b > 0) rather than b <= 0 also turns away a NaN anchor.
    if (!t.count(a) || !t.count(b) || !(t.at(b) > 0)) return "no ratio (no anchor)";
    char text[32];
    std::snprintf(text, sizeof text, "%.*fx", digits, t.at(a) / t.at(b));
    return text;
  };
  // The names carry the "/min_time:1.000" suffix that MinTime(1.0) adds to these two benchmarks.
  std::printf("bridge/host: write_file 60 MB vs plain write() to the same folder: ratio %s (target <= 1.5x)\n",
              ratio("WriteFileCommand60MB/min_time:1.000", "PlainWrite60MB/min_time:1.000", 2).c_str());
  if (t.count("SmallCallThroughBridge")) {
    std::printf("bridge/host: small call through checks, worker and answer queue vs direct module call: ratio %s "
                "(%.1f us per call; target p50 < 2 ms in the page)\n",
                ratio("SmallCallThroughBridge", "ModuleCallDirect", 1).c_str(), t.at("SmallCallThroughBridge"));
  }
  // The error_code overload keeps a failed removal from throwing before Shutdown and the exit
  // code.
  std::error_code ec;
  std::filesystem::remove_all(folder(), ec);
  benchmark::Shutdown();
  // Any errored run makes the process exit with 1, even though its ratios are printed.
  return reporter.failed == 0 ? 0 : 1;
}
