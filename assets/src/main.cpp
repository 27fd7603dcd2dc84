// kadrelle-art: draws every embedded image of the program into an art folder, or
// (with --sheets) contact sheets of the generated frames for review.
#include "frame.h"
#include "plan.h"
#include "sheets.h"

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

using namespace art;

// Every caller prints this to stderr and then exits with status 2.
static void usage() {
  std::fprintf(stderr,
               "usage: kadrelle-art --catalog FILE --out DIR [--jobs N] [--only ID,ID]\n"
               "       kadrelle-art --catalog FILE --out DIR --sheets SHEETDIR\n");
}

int main(int argc, char** argv) {
  std::string catalog, out, sheets, only;
  // Defaults to one job per hardware thread; the max keeps it at 1 when hardware_concurrency
  // reports 0.
  int jobs = int(std::max(1u, std::thread::hardware_concurrency()));
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the flag's value by advancing i past it; a flag given last, with no value, exits with
    // status 2.
    auto val = [&]() -> std::string {
      if (i + 1 >= argc) { usage(); std::exit(2); }
      return argv[++i];
    };
    if (a == "--catalog") catalog = val();
    else if (a == "--out") out = val();
    else if (a == "--jobs") jobs = std::max(1, std::atoi(val().c_str()));
    else if (a == "--sheets") sheets = val();
    else if (a == "--only") only = val();
    else { usage(); return 2; }
  }
  if (catalog.empty() || out.empty()) { usage(); return 2; }
  // Frames allocate and free many large buffers: keep them in the heap instead of
  // mapping fresh zeroed pages for each one.
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TRIM_THRESHOLD, 512 << 20);
  auto t0 = std::chrono::steady_clock::now();
  try {
    auto rows = readCatalog(catalog);
    std::set<std::string> keep;
    // Splits --only on commas: for "a,b", p=0 finds q=1 and keeps "a", then p=2 finds no comma,
    // keeps "b" and stops.
    for (size_t p = 0; !only.empty() && p <= only.size();) {
      size_t q = only.find(',', p);
      keep.insert(only.substr(p, q == std::string::npos ? std::string::npos : q - p));
      if (q == std::string::npos) break;
      p = q + 1;
    }
    // Sheet mode returns here, before any job is planned, passing the same id filter on.
    if (!sheets.empty()) {
      writeContactSheets(rows, out, sheets, keep);
      return 0;
    }
    auto plan = planJobs(rows);
    if (!keep.empty()) {
      std::vector<Job> sel;
      for (auto& j : plan)
        if (keep.count(j.label) || keep.count(j.label.substr(0, j.label.rfind('-')))) sel.push_back(j);
      plan = sel;
    }
    size_t files = 0;
    // Counts the planned outputs, which is the number the summary reports.
    for (auto& j : plan) files += j.outputs.size();
    auto errors = runJobs(plan, out, jobs);
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    for (auto& e : errors) std::fprintf(stderr, "kadrelle-art: %s\n", e.c_str());
    // All errors are printed first, then the exit status is 1 and no summary is printed.
    if (!errors.empty()) return 1;
    std::printf("kadrelle-art: %zu files in %.1f s with %d jobs\n", files, secs, jobs);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "kadrelle-art: %s\n", e.what());
    return 1;
  }
  return 0;
}
