/*
 * Reads the options of an "open" or "save" call, shows a native file dialog through the
 * NativeDialogs service, and answers later with the chosen path after adding it to the
 * FileAccessScope. read_dialog_options checks the JSON body field by field and builds a
 * FileDialogSpec, including the filters and a default path split into a folder and a file name.
 * run_file_dialog hands that spec to the dialogs; their callback widens the scope, releases the
 * DialogGate and sends the answer. DialogPlugin keeps the shared scope, the dialogs taken at
 * initialise and one gate, so each plugin instance shows one dialog at a time.
 */
#include "src/plugins/dialog_plugin.hpp"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace kadrelle::plugins {
namespace {

using shell::CommandResult;
using platform::FileDialogSpec;
using platform::is_plain_extension;
using platform::with_default_extension;
using shell::Json;

// An empty path is refused without a system call; stat follows symbolic links, so a link to a
// folder counts as a folder.
bool is_directory(const std::string& path) {
  struct stat st{};
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Reads an optional member; false when it is there with the wrong type.
template <class T, class Check>
bool optional_member(const Json& object, const char* key, std::optional<T>& out, Check is_type) {
  // An absent member or a JSON null counts as not given and leaves `out` untouched; only a present
  // value of the wrong type fails. `is_type` is a Json member function such as &Json::is_string.
  const auto it = object.find(key);
  if (it == object.end() || it->is_null()) return true;
  if (!((*it).*is_type)()) return false;
  out = it->template get<T>();
  return true;
}

// The user's own folder: a relative suggestion is taken from there, never from the folder the
// program happened to be started in.
std::string home_folder() {
  // HOME is used only when it is absolute; otherwise the effective user's password entry, and "/"
  // when neither gives an absolute path.
  if (const char* home = std::getenv("HOME"); home && home[0] == '/') return home;
  if (const passwd* user = ::getpwuid(::geteuid()); user && user->pw_dir && user->pw_dir[0] == '/') return user->pw_dir;
  return "/";
}

// `relative` taken from `base`, its "." and ".." segments and doubled separators resolved by
// their text alone (nothing on disk is consulted, so no link is followed).
std::string joined(const std::string& base, const std::string& relative) {
  // Example: base "/home/u" and relative "a/../b/./c" give "/home/u/b/c", as ".." pops "a" and "."
  // is skipped; a ".." at the root is dropped, so "/../x" gives "/x".
  std::vector<std::string> parts;
  const std::string whole = base + "/" + relative;
  std::size_t start = 0;
  // The bound includes whole.size() so the segment after the last separator is read; end + 1 then
  // passes the size and ends the loop.
  while (start <= whole.size()) {
    const auto end = std::min(whole.find('/', start), whole.size());
    const std::string part = whole.substr(start, end - start);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    start = end + 1;
  }
  std::string out;
  for (const auto& part : parts) out += "/" + part;
  return out.empty() ? "/" : out;
}

void split_default_path(std::string text, FileDialogSpec& spec) {
  // Backslashes become separators first, so "docs\\a.txt" is handled as "docs/a.txt".
  for (char& c : text)
    if (c == '\\') c = '/';
  if (text.empty()) return;
  // A bare name fills the name field alone: it is never looked up as a folder.
  if (text.find('/') == std::string::npos && text != "." && text != "..") {
    spec.file_name = text;
    return;
  }
  // A relative path with a separator is placed under the home folder.
  if (text[0] != '/') text = joined(home_folder(), text);
  // An existing folder fills only the folder; the name field stays as it was.
  if (is_directory(text)) {
    spec.folder = text;
    return;
  }
  // The name is one file name: what follows the last separator.
  const auto slash = text.rfind('/');
  // Example: "/home/u/new/report.txt" with "/home/u/new" present sets that folder and the name
  // "report.txt"; a missing folder sets only the name, and a trailing separator leaves the name
  // unset.
  const std::string folder = slash == 0 ? "/" : text.substr(0, slash);
  if (is_directory(folder)) spec.folder = folder;
  if (slash + 1 < text.size()) spec.file_name = text.substr(slash + 1);
}

}  // namespace

context::Outcome<FileDialogSpec> read_dialog_options(const shell::CommandCall& call, FileDialogSpec::Kind kind) {
  const char* command = kind == FileDialogSpec::Kind::Save ? "save" : "open";
  const auto bad = [&](const char* detail) { return context::fail(shell::argument_error(command, detail)); };
  const shell::InvokeBody& body = shell::take_body(call);
  // Every refusal is an argument error naming the command, and the body must be a JSON object
  // holding an object `options`.
  if (body.kind != shell::InvokeBody::Kind::Json || !body.json.is_object())
    return bad("expected a JSON object with `options`");
  const auto it = body.json.find("options");
  if (it == body.json.end() || it->is_null()) return bad("`options` is missing");
  const Json& options = *it;
  if (!options.is_object()) return bad("`options` must be an object");

  FileDialogSpec spec;
  spec.kind = kind;
  spec.window_label = call.window_label;
  std::optional<std::string> default_path;
  if (!optional_member<std::string>(options, "title", spec.title, &Json::is_string))
    return bad("`options.title` must be a text");
  if (!optional_member<std::string>(options, "defaultPath", default_path, &Json::is_string))
    return bad("`options.defaultPath` must be a text");
  if (!optional_member<bool>(options, "canCreateDirectories", spec.can_create_directories, &Json::is_boolean))
    return bad("`options.canCreateDirectories` must be true or false");

  if (const auto f = options.find("filters"); f != options.end() && !f->is_null()) {
    if (!f->is_array()) return bad("`options.filters` must be a list");
    for (const Json& filter : *f) {
      if (!filter.is_object()) return bad("each filter must be an object");
      const auto name = filter.find("name");
      const auto extensions = filter.find("extensions");
      if (name == filter.end() || !name->is_string()) return bad("a filter's `name` must be a text");
      if (extensions == filter.end() || !extensions->is_array())
        return bad("a filter's `extensions` must be a list");
      platform::DialogFilter entry{name->get<std::string>(), {}};
      for (const Json& ext : *extensions) {
        if (!ext.is_string()) return bad("an extension must be a text");
        // Added to a typed name, so it must stay a plain name: never a separator or a dot.
        if (!is_plain_extension(ext.get<std::string>()))
          return bad("an extension may hold only letters, digits, \"-\", \"_\" and \"+\"");
        // Extensions ["png", "jpg"] give the pattern "*.png;*.jpg".
        if (!entry.pattern.empty()) entry.pattern += ';';
        entry.pattern += "*." + ext.get<std::string>();
        // spec.filters stays empty only while the first filter is read, so the default extension
        // is the first extension of the first filter, or none when that filter has none.
        if (spec.default_extension.empty() && spec.filters.empty()) spec.default_extension = ext.get<std::string>();
      }
      spec.filters.push_back(std::move(entry));
    }
  }
  // With no filters given, one catch-all filter is added.
  if (spec.filters.empty()) spec.filters.push_back({"All Files", "*.*"});
  if (default_path) split_default_path(*default_path, spec);
  return spec;
}

// exchange returns the previous value, so only the caller that turns it from false to true enters.
bool DialogGate::enter() { return !open_.exchange(true); }
void DialogGate::leave() { open_ = false; }

CommandResult run_file_dialog(const shell::CommandCall& call, FileDialogSpec::Kind kind,
                              platform::NativeDialogs* dialogs, FileAccessScope& scope, DialogGate& gate) {
  auto read = read_dialog_options(call, kind);
  if (!read) return CommandResult::failure(read.error());
  FileDialogSpec spec = std::move(read).value();
  // Checked after parsing, so a malformed call is still reported as such; the gate is entered
  // last, so no earlier refusal leaves it set.
  if (!dialogs || !call.answer_later) return CommandResult::failure("no dialog can be shown");
  if (!gate.enter()) return CommandResult::failure(kDialogAlreadyOpen);
  const std::string extension = kind == FileDialogSpec::Kind::Save ? spec.default_extension : std::string();
  // The scope and gate are captured by reference, so whatever owns them must outlive the dialog's
  // callback.
  dialogs->show(spec, [&scope, &gate, extension, answer = call.answer_later](std::optional<std::string> chosen) {
    CommandResult result = CommandResult::success(nullptr);
    // A cancelled or empty choice answers success with null; a chosen path is allowed before the
    // answer goes out.
    if (chosen && !chosen->empty()) {
      const std::string path = with_default_extension(*chosen, extension);
      scope.allow(path);
      result = CommandResult::success(path);
    }
    // The gate reopens before the answer is sent.
    gate.leave();
    answer(std::move(result));
  });
  return CommandResult::answered_later();
}

namespace {

class DialogPlugin final : public shell::Plugin {
 public:
  explicit DialogPlugin(std::shared_ptr<FileAccessScope> scope) : scope_(std::move(scope)) {}
  std::string_view name() const override { return "dialog"; }
  std::set<std::string, std::less<>> commands() const override { return {"open", "save"}; }
  void initialise(const shell::PluginServices& services) override { dialogs_ = services.dialogs; }
  CommandResult run(shell::CommandCall& call) override {
    // A plugin made with a null scope refuses every call.
    if (!scope_) return CommandResult::failure("plugin dialog is not initialised");
    const auto kind = call.command == "save" ? FileDialogSpec::Kind::Save : FileDialogSpec::Kind::Open;
    // dialogs_ is null until initialise provides it; run_file_dialog then refuses the call.
    return run_file_dialog(call, kind, dialogs_.get(), *scope_, gate_);
  }

 private:
  std::shared_ptr<FileAccessScope> scope_;
  std::shared_ptr<platform::NativeDialogs> dialogs_;
  DialogGate gate_;
};

}  // namespace

std::unique_ptr<shell::Plugin> make_dialog_plugin(std::shared_ptr<FileAccessScope> scope) {
  return std::make_unique<DialogPlugin>(std::move(scope));
}

void register_dialog_plugin(shell::Builder& builder, std::shared_ptr<FileAccessScope> scope) {
  builder.add_plugin(make_dialog_plugin(std::move(scope)));
}

}  // namespace kadrelle::plugins
