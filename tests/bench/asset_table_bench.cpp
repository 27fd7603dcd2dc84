// answer_app_request against a plain Brotli decode of the same stream, for the page's script
// (from the embedded table) and a 1.5 MB image (made here). Prints each figure and the ratio.
#include <benchmark/benchmark.h>
#include <brotli/decode.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "src/shell/asset_table.hpp"
#include "src/shell/brotli.hpp"

using namespace kadrelle::shell;

namespace {

std::string compress(const std::string& bytes, int quality) {
  auto out = brotli_compress(bytes, quality);
  if (!out) throw std::runtime_error("compression failed");
  return std::move(*out);
}

// What a server without any table logic does: allocate the file's size and decode into it.
std::string plain_decode(std::string_view stream, std::size_t plain_size) {
  std::string out(plain_size, '\0');
  std::size_t size = out.size();
  if (BrotliDecoderDecompress(stream.size(), reinterpret_cast<const std::uint8_t*>(stream.data()), &size,
                              reinterpret_cast<std::uint8_t*>(out.data())) != BROTLI_DECODER_RESULT_SUCCESS)
    throw std::runtime_error("decode failed");
  return out;
}

// A PNG's signature and header chunk, then 1.5 MB of noise: image data does not compress.
std::string image_like(std::size_t size) {
  std::string bytes("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\x04\0\0\0\x03\0\x08\x06\0\0\0", 29);
  std::mt19937_64 random(1729);
  while (bytes.size() < size) {
    const std::uint64_t word = random();
    bytes.append(reinterpret_cast<const char*>(&word), sizeof word);
  }
  bytes.resize(size);
  return bytes;
}

struct Subject {
  std::string uri;
  std::string_view stream;
  std::size_t plain_size = 0;
};

const AssetTable& image_table() {
  static const std::string index = "<!doctype html><html><body><div id=\"root\"></div></body></html>";
  static const std::string index_br = compress(index, 11);
  static const std::string image_br = compress(image_like(1'500'000), 4);
  static const AssetTable table({{"/index.html", index_br}, {"/assets/photo.png", image_br}});
  return table;
}

Subject image_subject() {
  for (const auto& row : iterate_assets(image_table()))
    if (row.key == "/assets/photo.png") return {std::string(kAppOrigin) + std::string(row.key), row.brotli, 1'500'000};
  throw std::runtime_error("no image row");
}

// The page's own script: "/assets/index-<hash>.js".
bool script_subject(Subject& subject) {
  for (const auto& row : iterate_assets(embedded_asset_table())) {
    const std::string_view key = row.key;
    if (key.rfind("/assets/index-", 0) == 0 && key.size() > 3 && key.substr(key.size() - 3) == ".js") {
      subject = {std::string(kAppOrigin) + std::string(key), row.brotli, lookup_asset(embedded_asset_table(), key)->size()};
      return true;
    }
  }
  return false;
}

void answer(benchmark::State& state, const AssetTable& table, const Subject& s) {
  for (auto _ : state) {
    AppResponse r = answer_app_request(table, s.uri);
    if (r.status != 200 || r.body.size() != s.plain_size) state.SkipWithError("wrong answer");
    benchmark::DoNotOptimize(r.body.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * s.plain_size));
}

void decode(benchmark::State& state, const Subject& s) {
  for (auto _ : state) {
    std::string out = plain_decode(s.stream, s.plain_size);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * s.plain_size));
}

// The machine is shared: each figure is the processor time of the fastest of many short
// repetitions, the one least disturbed by other work.
class Collector : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> nanoseconds;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs)
      if (!run.error_occurred && run.run_type == Run::RT_Aggregate && run.aggregate_name == "min")
        nanoseconds[run.run_name.function_name] = run.GetAdjustedCPUTime();
    ConsoleReporter::ReportRuns(runs);
  }
};

void add(const char* name, std::function<void(benchmark::State&)> body) {
  benchmark::RegisterBenchmark(name, [body](benchmark::State& st) { body(st); })
      ->Repetitions(21)
      ->MinTime(0.1)
      ->ReportAggregatesOnly(true)
      ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
      ->Unit(benchmark::kMicrosecond);
}

}  // namespace

int main(int argc, char** argv) {
  // Repetitions of the four benchmarks are interleaved, so that a busy spell of the machine
  // falls on a figure and its anchor alike.
  std::vector<char*> args(argv, argv + argc);
  static char interleave[] = "--benchmark_enable_random_interleaving=true";
  args.insert(args.begin() + 1, interleave);
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  const Subject image = image_subject();
  Subject script;
  const bool have_script = script_subject(script);
  if (have_script) {
    add("decode/script", [&](benchmark::State& st) { decode(st, script); });
    add("answer/script", [&](benchmark::State& st) { answer(st, embedded_asset_table(), script); });
  } else {
    std::printf("no page script in the embedded table: script figures skipped\n");
  }
  add("decode/image-1.5MB", [&](benchmark::State& st) { decode(st, image); });
  add("answer/image-1.5MB", [&](benchmark::State& st) { answer(st, image_table(), image); });

  Collector collector;
  benchmark::RunSpecifiedBenchmarks(&collector);
  benchmark::Shutdown();

  std::printf("\nanswer_app_request against a plain Brotli decode of the same stream (target ratio <= 1.1)\n");
  for (const char* subject : {"script", "image-1.5MB"}) {
    const auto a = collector.nanoseconds.find(std::string("answer/") + subject);
    const auto d = collector.nanoseconds.find(std::string("decode/") + subject);
    if (a == collector.nanoseconds.end() || d == collector.nanoseconds.end()) continue;
    std::printf("  %-12s answer %9.1f us   decode %9.1f us   ratio %.3f\n", subject, a->second,
                d->second, a->second / d->second);
  }
  return 0;
}
