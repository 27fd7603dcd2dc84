// write_file with any path header, options header and body, against a folder holding one chosen
// file, one file that was not chosen and a chosen name that is a link to the latter. Nothing
// but a chosen regular file is ever written, a refused call leaves every file as it was, no
// temporary file is left behind, and a JSON array's bytes are its top-level whole numbers.
//
// Input: the path header, a newline, the options header, a newline, then the body: "j" and JSON
// text (sent as application/json) or anything else as raw bytes. Each "~/" in the path stands
// for the fixture's folder, so the seeds can name the chosen file.
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <string_view>

#include "src/plugins/file_access_scope.hpp"
#include "src/plugins/fs_plugin.hpp"
#include "src/shell/bridge.hpp"

namespace fs = std::filesystem;
using namespace kadrelle;

namespace {

constexpr std::string_view kPrevious = "previous";
constexpr std::string_view kKept = "keep";

std::string content(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void put(const fs::path& path, std::string_view text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
}

struct Fixture {
  fs::path dir;
  plugins::FileAccessScope scope;

  Fixture() {
    char templ[] = "/tmp/kadrelle-write-fuzz-XXXXXX";
    if (!mkdtemp(templ)) std::abort();
    dir = templ;
    // "Home" and the folders named after it are the fixture's folder; nothing there is chosen
    // but the two names below.
    setenv("HOME", dir.c_str(), 1);
    setenv("TMPDIR", dir.c_str(), 1);
    scope.allow((dir / "chosen.txt").string());
    scope.allow((dir / "link.txt").string());
  }

  // Every input starts from the same files.
  void reset() const {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) fs::remove_all(entry.path(), ec);
    put(dir / "chosen.txt", kPrevious);
    ::chmod((dir / "chosen.txt").c_str(), 0644);
    put(dir / "other.txt", kKept);
    fs::create_symlink("other.txt", dir / "link.txt", ec);
  }
};

Fixture& fixture() {
  static Fixture* f = [] {
    auto* made = new Fixture;
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(fixture().dir, ec);
    });
    return made;
  }();
  return *f;
}

// The bytes a JSON array body stands for, read as a whole document: one per top-level whole
// number of 0 or more, its lowest 8 bits.
std::optional<std::string> array_bytes(std::string_view text) {
  const shell::Json j = shell::Json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded() || !j.is_array()) return std::nullopt;
  std::string out;
  for (const auto& e : j) {
    if (e.is_number_unsigned()) out.push_back(static_cast<char>(e.get<std::uint64_t>() & 0xFF));
    else if (e.is_number_integer() && e.get<std::int64_t>() >= 0) out.push_back(static_cast<char>(e.get<std::int64_t>() & 0xFF));
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fixture& f = fixture();
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const auto line = [&input]() {
    const auto end = input.find('\n');
    const std::string_view head = input.substr(0, end);
    input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    return std::string(head);
  };
  std::string path = line();
  const std::string options = line();
  for (std::size_t at; (at = path.find("~/")) != std::string::npos;) path.replace(at, 1, f.dir.string());
  const bool json = !input.empty() && input[0] == 'j';
  const std::string_view body_text = json ? input.substr(1) : input;

  f.reset();
  shell::CommandCall call;
  call.command = "write_file";
  call.headers.add("path", path);
  call.headers.add("options", options);
  const std::string type = json ? "application/json" : "application/octet-stream";
  call.body = shell::decode_body(&type, shell::Bytes(body_text.begin(), body_text.end()));
  const shell::InvokeBody::Kind kind = call.body.kind;
  const shell::CommandResult result = plugins::write_file(call, f.scope);

  // What the body stands for, when it is something write_file may write.
  std::optional<std::string> bytes;
  if (!json) bytes = std::string(body_text);
  else if (kind == shell::InvokeBody::Kind::JsonBytes) bytes = array_bytes(body_text);
  // The array reader and a whole-document reading agree on which texts are arrays.
  if (json && (kind == shell::InvokeBody::Kind::JsonBytes) != array_bytes(body_text).has_value()) std::abort();

  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(f.dir)) names.insert(entry.path().filename().string());
  if (names != std::set<std::string>{"chosen.txt", "other.txt", "link.txt"}) std::abort();
  if (content(f.dir / "other.txt") != kKept) std::abort();
  if (!fs::is_symlink(f.dir / "link.txt") || fs::read_symlink(f.dir / "link.txt") != "other.txt") std::abort();

  ::chmod((f.dir / "chosen.txt").c_str(), 0644);  // "mode" may have left it unreadable
  const std::string now = content(f.dir / "chosen.txt");
  if (result.ok) {
    if (!bytes) std::abort();
    if (now != *bytes && now != std::string(kPrevious) + *bytes) std::abort();
  } else {
    if (result.error.empty() || now != kPrevious) std::abort();
  }
  return 0;
}
