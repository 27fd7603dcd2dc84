/*
 * Serves the page's "fs" commands, read_file and write_file. Each command turns the page's path
 * text into a file path with read_page_path, joins it to an optional named base folder, and checks
 * the result against the FileAccessScope before read_chosen_file or write_chosen_file touches the
 * disk. write_file takes its path and options from headers and its bytes from the body. read_file
 * takes everything from a JSON object body. FsPlugin sends each call to one of the two by command
 * name and, at shutdown, waits up to a deadline for running writes.
 */
#include "src/plugins/fs_plugin.hpp"

#include <algorithm>
#include <optional>

#include "src/plugins/chosen_file.hpp"
#include "src/plugins/paths.hpp"
#include "src/shell/text_decode.hpp"

namespace kadrelle::plugins {
namespace {

using shell::CommandCall;
using shell::CommandResult;
using shell::Json;

// base_dir holds a folder name that base_directory accepts, such as "Home", not a path;
// resolve_against turns it into a path.
struct WriteOptions {
  std::optional<std::string> base_dir;
  WriteSettings settings;
};

// An empty text passes. A single control byte or non-ASCII byte makes the whole header count as no
// options.
bool visible_ascii(const std::string& text) {
  for (unsigned char c : text)
    if (c != '\t' && (c < 0x20 || c > 0x7E)) return false;
  return true;
}

// The header "options": its settings when it is visible ASCII and JSON of the right shape;
// nothing otherwise, which means the defaults.
std::optional<WriteOptions> read_write_options(const std::string* header) {
  if (!header || !visible_ascii(*header)) return std::nullopt;
  // With no callback and exceptions off, malformed JSON becomes a discarded value instead of
  // throwing.
  const Json j = Json::parse(*header, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  WriteOptions o;
  WriteSettings& s = o.settings;
  // An absent or null key keeps the default already in `out` and counts as success; any
  // non-boolean value fails all the options.
  const auto flag = [&](const char* key, bool& out) {
    const auto it = j.find(key);
    if (it == j.end() || it->is_null()) return true;
    if (!it->is_boolean()) return false;
    out = it->get<bool>();
    return true;
  };
  // Any failure returns nullopt, so write_file uses the full defaults rather than a partly read
  // set.
  if (!flag("append", s.append) || !flag("create", s.create) || !flag("createNew", s.create_new))
    return std::nullopt;
  if (const auto it = j.find("baseDir"); it != j.end() && !it->is_null()) {
    // The name must be known to base_directory now; "Runtime" is refused when XDG_RUNTIME_DIR is
    // unset or not absolute.
    if (!it->is_string() || !base_directory(it->get<std::string>())) return std::nullopt;
    o.base_dir = it->get<std::string>();
  }
  if (const auto it = j.find("mode"); it != j.end() && !it->is_null()) {
    // Negative numbers and fractions are not unsigned, so they are refused, and so is anything
    // above 07777 (4095). For example, 04755 passes and is masked to 0755.
    if (!it->is_number_unsigned() || it->get<std::uint64_t>() > 07777) return std::nullopt;
    // Permission bits only: a page never makes a file setuid, setgid or sticky.
    s.mode = static_cast<mode_t>(it->get<std::uint64_t>() & 0777);
  }
  return o;
}

// An absolute path ignores the base, and an empty path gives the base folder itself. Example: base
// "Home" with HOME=/home/u and path "a.txt" gives "/home/u/a.txt"; with HOME unset the base is
// "/", which ends in '/', so the result is "/a.txt".
std::string resolve_against(const std::string& path, const std::optional<std::string>& base_dir) {
  if (!base_dir || (!path.empty() && path[0] == '/')) return path;
  // Both callers store base_dir only after base_directory accepted that name.
  const std::string base = *base_directory(*base_dir);
  if (path.empty()) return base;
  return base.back() == '/' ? base + path : base + "/" + path;
}

// One byte per whole number of 0 or more (its lowest 8 bits); other elements are skipped.
shell::Bytes bytes_of_array(const Json& array) {
  shell::Bytes out;
  out.reserve(array.size());
  for (const Json& e : array) {
    // Unsigned values are checked first; 300 becomes 300 & 0xFF = 44, while -1, 2.5 and strings
    // are skipped.
    if (e.is_number_unsigned())
      out.push_back(static_cast<std::uint8_t>(e.get<std::uint64_t>() & 0xFF));
    else if (e.is_number_integer() && e.get<std::int64_t>() >= 0)
      out.push_back(static_cast<std::uint8_t>(e.get<std::int64_t>() & 0xFF));
  }
  return out;
}

// The stage picks the message prefix. Any stage other than Open or Write is reported as a read
// failure.
CommandResult failed(const std::string& path, const FileFailure& failure) {
  const char* what = failure.stage == FileFailure::Stage::Open    ? "failed to open file at path: "
                     : failure.stage == FileFailure::Stage::Write ? "failed to write bytes to file at path: "
                                                                  : "failed to read file at path: ";
  return CommandResult::failure(what + path + " with error: " + failure.description);
}

}  // namespace

// The header path is percent-decoded and must be UTF-8 after decoding. read_page_path then refuses
// ".." segments and URLs other than file URLs.
CommandResult write_file(const CommandCall& call, const FileAccessScope& scope) {
  const std::string* header = call.headers.find("path");
  if (!header) return CommandResult::failure("missing file path");
  const std::string decoded = shell::percent_decode(*header);
  if (!shell::is_utf8(decoded)) return CommandResult::failure("path is not a valid UTF-8");
  const auto page_path = read_page_path(decoded);
  if (!page_path) return CommandResult::failure(page_path.error());

  // Options that fail any check fall back to the defaults instead of failing the command.
  const WriteOptions options = read_write_options(call.headers.find("options")).value_or(WriteOptions{});
  const std::string path = resolve_against(page_path.value(), options.base_dir);
  // The scope is checked on the resolved path, so a base folder outside the scope is refused here
  // as well.
  if (!scope.allows(path)) return CommandResult::failure("forbidden path: " + path);

  // The body is taken before the file is touched: a refused body leaves the file as it was.
  const shell::InvokeBody& body = shell::take_body(call);
  // For JSON arrays `data` points into from_json, which therefore must live until the write
  // returns.
  shell::Bytes from_json;
  const std::uint8_t* data = nullptr;
  std::size_t size = 0;
  // Raw and JsonBytes bodies carry bytes directly, and a JSON array is converted by
  // bytes_of_array. Any other body, including a JSON object, is refused before the file is opened.
  if (body.kind == shell::InvokeBody::Kind::Raw || body.kind == shell::InvokeBody::Kind::JsonBytes) {
    data = body.bytes();
    size = body.size();
  } else if (body.kind == shell::InvokeBody::Kind::Json && body.json.is_array()) {
    from_json = bytes_of_array(body.json);
    data = from_json.data();
    size = from_json.size();
  } else {
    return CommandResult::failure("unexpected invoke body");
  }

  if (const auto written = write_chosen_file(path, scope, data, size, options.settings); !written)
    return failed(path, written.error());
  return CommandResult::success(nullptr);
}

// Unlike write_file, the path comes from the JSON body and is not percent-decoded.
CommandResult read_file(const CommandCall& call, const FileAccessScope& scope) {
  const shell::InvokeBody& body = shell::take_body(call);
  const Json& args = body.json;
  if (body.kind != shell::InvokeBody::Kind::Json || !args.is_object())
    return CommandResult::failure(shell::argument_error("read_file", "expected an object with `path`"));
  const auto it = args.find("path");
  if (it == args.end() || !it->is_string())
    return CommandResult::failure(shell::argument_error("read_file", "`path` must be a text"));
  std::optional<std::string> base_dir;
  // An options value that is not an object, or a baseDir that is not text or not a known name,
  // leaves base_dir empty without failing the command.
  if (const auto o = args.find("options"); o != args.end() && o->is_object()) {
    if (const auto b = o->find("baseDir"); b != o->end() && b->is_string() && base_directory(b->get<std::string>()))
      base_dir = b->get<std::string>();
  }
  const auto page_path = read_page_path(it->get<std::string>());
  if (!page_path) return CommandResult::failure(page_path.error());
  const std::string path = resolve_against(page_path.value(), base_dir);
  if (!scope.allows(path)) return CommandResult::failure("forbidden path: " + path);

  auto read = read_chosen_file(path, scope);
  if (!read) return failed(path, read.error());
  // The file's bytes are moved into the result, not copied.
  return CommandResult::success_bytes(std::move(read).value());
}

namespace {

// run trusts the caller to send only names listed by commands(); any command other than
// "write_file" is handled as read_file.
class FsPlugin final : public shell::Plugin {
 public:
  explicit FsPlugin(std::shared_ptr<FileAccessScope> scope) : scope_(std::move(scope)) {}
  std::string_view name() const override { return "fs"; }
  std::set<std::string, std::less<>> commands() const override { return {"read_file", "write_file"}; }
  CommandResult run(CommandCall& call) override {
    // A plugin built with a null scope answers every call with this failure.
    if (!scope_) return CommandResult::failure("plugin fs is not initialised");
    if (call.command == "write_file") return write_file(call, *scope_);
    return read_file(call, *scope_);
  }
  // The time left until the deadline is clamped at zero and truncated to milliseconds, so a
  // deadline already passed means a wait of zero.
  void let_finish(std::chrono::steady_clock::time_point deadline) override {
    wait_for_running_writes(std::chrono::duration_cast<std::chrono::milliseconds>(
        std::max(deadline - std::chrono::steady_clock::now(), std::chrono::steady_clock::duration::zero())));
  }

 private:
  std::shared_ptr<FileAccessScope> scope_;
};

}  // namespace

std::unique_ptr<shell::Plugin> make_fs_plugin(std::shared_ptr<FileAccessScope> scope) {
  return std::make_unique<FsPlugin>(std::move(scope));
}

void register_fs_plugin(shell::Builder& builder, std::shared_ptr<FileAccessScope> scope) {
  builder.add_plugin(make_fs_plugin(std::move(scope)));
}

}  // namespace kadrelle::plugins
