#include "src/platform/gtk/file_dialogs.hpp"

#include <cstdlib>
#include <fstream>
#include <future>
#include <iterator>
#include <optional>

#include <nlohmann/json.hpp>

namespace kadrelle::platform::gtk {
namespace {

using shell::FileDialogSpec;
using Answer = std::promise<std::optional<std::string>>;

struct Pending {
  Answer answer;
  GtkFileChooserNative* dialog = nullptr;
};

void add_filters(GtkFileChooser* chooser, const FileDialogSpec& spec) {
  for (const auto& entry : spec.filters) {
    GtkFileFilter* filter = gtk_file_filter_new();
    gtk_file_filter_set_name(filter, entry.name.c_str());
    std::size_t start = 0;
    while (start <= entry.pattern.size()) {
      const auto end = entry.pattern.find(';', start);
      const std::string one = entry.pattern.substr(start, end == std::string::npos ? end : end - start);
      if (!one.empty()) gtk_file_filter_add_pattern(filter, one.c_str());
      if (end == std::string::npos) break;
      start = end + 1;
    }
    gtk_file_chooser_add_filter(chooser, filter);  // takes the floating reference
  }
}

void on_response(GtkNativeDialog* dialog, gint response, gpointer data) {
  auto* pending = static_cast<Pending*>(data);
  std::optional<std::string> chosen;
  if (response == GTK_RESPONSE_ACCEPT) {
    if (gchar* name = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog))) {
      chosen = name;
      g_free(name);
    }
  }
  pending->answer.set_value(std::move(chosen));
  g_object_unref(pending->dialog);
  delete pending;
}

// Main thread: build and show; the answer arrives through `on_response`.
void show(const FileDialogSpec& spec, GtkWindow* parent, Answer answer) {
  const bool save = spec.kind == FileDialogSpec::Kind::Save;
  GtkFileChooserNative* dialog = gtk_file_chooser_native_new(
      spec.title ? spec.title->c_str() : nullptr, parent,
      save ? GTK_FILE_CHOOSER_ACTION_SAVE : GTK_FILE_CHOOSER_ACTION_OPEN, nullptr, nullptr);
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog), TRUE);
  if (save) gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
  if (spec.can_create_directories) gtk_file_chooser_set_create_folders(chooser, *spec.can_create_directories);
  if (spec.folder) gtk_file_chooser_set_current_folder(chooser, spec.folder->c_str());
  if (spec.file_name) {
    if (save) {
      gtk_file_chooser_set_current_name(chooser, spec.file_name->c_str());
    } else if (spec.folder) {
      const std::string full = *spec.folder + "/" + *spec.file_name;
      gtk_file_chooser_set_filename(chooser, full.c_str());
    }
  }
  add_filters(chooser, spec);
  auto* pending = new Pending{std::move(answer), dialog};
  g_signal_connect(dialog, "response", G_CALLBACK(on_response), pending);
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog));  // the loop keeps running while it is open
}

std::optional<std::optional<std::string>> scripted_answer(const FileDialogSpec& spec) {
  const char* file = std::getenv("KADRELLE_TEST_DIALOG_ANSWER");
  if (!file || !*file) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text{std::istreambuf_iterator<char>(in), {}};
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  // What the dialog was asked to show, for the test to read.
  nlohmann::json asked = {{"kind", spec.kind == FileDialogSpec::Kind::Save ? "save" : "open"},
                          {"window", spec.window_label},
                          {"defaultExtension", spec.default_extension}};
  asked["title"] = spec.title ? nlohmann::json(*spec.title) : nlohmann::json();
  asked["folder"] = spec.folder ? nlohmann::json(*spec.folder) : nlohmann::json();
  asked["fileName"] = spec.file_name ? nlohmann::json(*spec.file_name) : nlohmann::json();
  for (const auto& f : spec.filters) asked["filters"].push_back({{"name", f.name}, {"pattern", f.pattern}});
  std::ofstream(std::string(file) + ".asked") << asked.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (text.empty()) return std::optional<std::string>();
  return std::optional<std::string>(text);
}

class GtkFileDialogs final : public shell::NativeDialogs {
 public:
  explicit GtkFileDialogs(FileDialogHooks hooks) : hooks_(std::move(hooks)) {}

  std::optional<std::string> run(const FileDialogSpec& spec) override {
    if (hooks_.scripted_answers)
      if (auto scripted = scripted_answer(spec)) return *scripted;
    Answer answer;
    auto chosen = answer.get_future();
    hooks_.post_to_main([this, spec, answer = std::make_shared<Answer>(std::move(answer))]() mutable {
      show(spec, hooks_.parent_of ? hooks_.parent_of(spec.window_label) : nullptr, std::move(*answer));
    });
    return chosen.get();
  }

 private:
  FileDialogHooks hooks_;
};

}  // namespace

std::shared_ptr<shell::NativeDialogs> make_gtk_file_dialogs(FileDialogHooks hooks) {
  return std::make_shared<GtkFileDialogs>(std::move(hooks));
}

}  // namespace kadrelle::platform::gtk
