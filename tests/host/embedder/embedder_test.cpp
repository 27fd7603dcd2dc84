// The asset embedder on small folders of its own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "src/shell/script_hash.hpp"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

// Parent folders are created first so nested names such as assets/frames/x.webp can be written,
// and binary mode keeps the bytes exactly as given.
void write(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Each test gets its own root named by process id and test name, so concurrent runs and separate
// tests never share files. SetUp removes any leftover root before building a small dist folder.
class Embedder : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("kadrelle-embedder-" + std::to_string(getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    write(dist() / "index.html", "<!doctype html><html></html>");
    write(dist() / "assets/index-abc.js", "console.log(1)\n");
    // The std::string literal keeps the embedded NUL bytes, which a plain char pointer would cut
    // off at the first one.
    write(dist() / "assets/frames/roses-01.webp", "RIFF\x10\0\0\0WEBPVP8 \x04\0\0\0\0\0\0\0"s);
    write(dist() / "assets/frames/sport-01.webp.tmp", "");
    // This copy has the same bytes as roses-01.webp; it is what the one-stream-per-content count
    // relies on.
    write(dist() / "assets/frames/copy-of-roses-01.webp", read(dist() / "assets/frames/roses-01.webp"));
    // A name containing UTF-8 é, a double quote, a backslash and a question mark, used to check
    // how the generated source escapes names.
    write(dist() / "assets/caf\xC3\xA9 d\"\xC3\xA9t\xC3\xA9\\?.png", "\x89PNG\r\n\x1A\n"s);
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path dist() const { return root_ / "dist"; }
  fs::path out() const { return root_ / "out"; }
  fs::path cache() const { return root_ / "cache"; }

  // Runs the embedder through the shell with the folder, output and cache paths, each in single
  // quotes, and with all output discarded. The result is std::system's status, so 0 means the
  // embedder succeeded.
  int embed(const fs::path& folder) const {
    const std::string command = "'"s + ASSET_EMBEDDER + "' '" + folder.string() + "' '" + out().string() + "' '" +
                                cache().string() + "' >/dev/null 2>&1";
    return std::system(command.c_str());
  }

  // Every file of the output and cache folders with its time, after setting those back an hour.
  std::map<fs::path, fs::file_time_type> age_outputs() const {
    std::map<fs::path, fs::file_time_type> times;
    for (const auto& folder : {out(), cache()}) {
      for (const auto& e : fs::directory_iterator(folder)) {
        // Moving every time back one hour means any later rewrite gets a time that clearly
        // differs, even where the file system keeps coarse timestamps. Only the top level of each
        // folder is visited.
        const auto old = fs::last_write_time(e.path()) - std::chrono::hours(1);
        fs::last_write_time(e.path(), old);
        times[e.path()] = old;
      }
    }
    return times;
  }

  // Lists the same folders without changing anything, so comparing its map with age_outputs' map
  // catches rewritten files as well as added or removed ones.
  std::map<fs::path, fs::file_time_type> times_now() const {
    std::map<fs::path, fs::file_time_type> times;
    for (const auto& folder : {out(), cache()})
      for (const auto& e : fs::directory_iterator(folder)) times[e.path()] = fs::last_write_time(e.path());
    return times;
  }

  fs::path root_;
};

TEST_F(Embedder, WritesTheTableSources) {
  ASSERT_EQ(embed(dist()), 0);
  const std::string index = read(out() / "embedded_assets.cpp");
  const std::string assembler = read(out() / "embedded_assets.S");
  // The assembler source must pull the blob in by its full path in the output folder.
  EXPECT_NE(assembler.find(".incbin \"" + (out() / "embedded_assets.bin").string() + "\""), std::string::npos);
  // 11 is the length of "/index.html"; the generated index gives each key with its explicit
  // length.
  EXPECT_NE(index.find("std::string_view(\"/index.html\", 11)"), std::string::npos);
  // Awkward names become octal escapes, never raw quotes or backslashes.
  EXPECT_NE(index.find("\"/assets/caf\\303\\251 d\\042\\303\\251t\\303\\251\\134\\077.png\""), std::string::npos);
  // The generated index must contain the hash of the script's exact bytes.
  EXPECT_NE(index.find(kadrelle::shell::script_hash_source("console.log(1)\n")), std::string::npos);
  // One cached stream per distinct content: the copy shares its original's.
  EXPECT_EQ(std::distance(fs::directory_iterator(cache()), fs::directory_iterator()), 5);
}

TEST_F(Embedder, UnchangedFilesRewriteNothing) {
  ASSERT_EQ(embed(dist()), 0);
  const auto before = age_outputs();
  // The folder is composed anew at every build: same contents, new files.
  fs::rename(dist(), root_ / "old");
  // The copy gives every file a new modification time with unchanged bytes, so the embedder must
  // decide what changed from content rather than from file times.
  fs::copy(root_ / "old", dist(), fs::copy_options::recursive);
  ASSERT_EQ(embed(dist()), 0);
  // Equal maps mean no file in the output or cache folder was rewritten, added or removed.
  EXPECT_EQ(times_now(), before);
}

TEST_F(Embedder, AChangedFileRewritesTheTableAndItsStreamOnly) {
  ASSERT_EQ(embed(dist()), 0);
  const auto before = age_outputs();
  const std::string blob_before = read(out() / "embedded_assets.bin");
  write(dist() / "assets/index-abc.js", "console.log(2)\n");
  ASSERT_EQ(embed(dist()), 0);
  const auto after = times_now();
  // The blob holds the script's bytes, so it must differ once the script changes.
  EXPECT_NE(read(out() / "embedded_assets.bin"), blob_before);
  for (const char* name : {"embedded_assets.bin", "embedded_assets.S", "embedded_assets.cpp"})
    EXPECT_NE(after.at(out() / name), before.at(out() / name)) << name;
  EXPECT_NE(read(out() / "embedded_assets.cpp").find(kadrelle::shell::script_hash_source("console.log(2)\n")),
            std::string::npos);
  // The other four streams come from the cache untouched; the old script's stream is gone.
  int kept = 0, fresh = 0;
  // Only cache entries are counted: a path that existed before with the same aged time is kept,
  // anything else is fresh. The old script's stream, being absent from after, counts as neither.
  for (const auto& [path, time] : after) {
    if (path.parent_path() != cache()) continue;
    (before.count(path) && before.at(path) == time ? kept : fresh) += 1;
  }
  EXPECT_EQ(kept, 4);
  EXPECT_EQ(fresh, 1);
}

TEST_F(Embedder, AMissingFolderFails) {
  // A folder that does not exist must give a nonzero status.
  EXPECT_NE(embed(root_ / "no-such-folder"), 0);
}

}  // namespace
