/*
 * Shows GTK's native file chooser for a platform file-dialog request and hands the chosen path, or
 * nothing on cancel, to the request's callback. GtkFileDialogs::show either answers at once from a
 * scripted file in test builds, or posts a Pending to the main thread, where the parent window is
 * looked up and `show` builds the chooser. Ownership of the Pending moves by unique_ptr through
 * each step: into a heap Showing owned by the chooser's response handler, then, for a save whose
 * name gained an extension that names an existing file, into the replacement question, whose
 * Cancel sends it back to `show`. On these paths each Pending's `done` is called at most once.
 */
#include "src/platform/gtk/file_dialogs.hpp"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "src/platform/handler_guard.hpp"
#include "src/platform/native_dialogs.hpp"

namespace kadrelle::platform::gtk {
namespace {

using platform::FileDialogSpec;
using Done = platform::NativeDialogs::Done;

// One request in flight: the spec, whose folder and name are rewritten when the replacement
// question is cancelled; the parent window found on the main thread (null when there is none); and
// the callback that receives the answer.
struct Pending {
  FileDialogSpec spec;
  GtkWindow* parent = nullptr;
  Done done;
};

// Each spec filter becomes one named GtkFileFilter, its pattern split at ';': "*.png;*.jpg" adds
// *.png and *.jpg, and empty pieces such as those from ";;" are skipped.
void add_filters(GtkFileChooser* chooser, const FileDialogSpec& spec) {
  for (const auto& entry : spec.filters) {
    GtkFileFilter* filter = gtk_file_filter_new();
    gtk_file_filter_set_name(filter, entry.name.c_str());
    std::size_t start = 0;
    // `<=` lets a pattern ending in ';' run once more with start equal to its size: "a;" gives
    // "a", then an empty piece that is skipped, and the npos check ends the loop.
    while (start <= entry.pattern.size()) {
      const auto end = entry.pattern.find(';', start);
      // When no ';' follows, the length passed is npos, which takes the rest of the pattern.
      const std::string one = entry.pattern.substr(start, end == std::string::npos ? end : end - start);
      if (!one.empty()) gtk_file_filter_add_pattern(filter, one.c_str());
      if (end == std::string::npos) break;
      start = end + 1;
    }
    gtk_file_chooser_add_filter(chooser, filter);  // takes the floating reference
  }
}

// Declared ahead because cancelling the replacement question reopens the chooser through `show`,
// which is defined below it.
void show(std::unique_ptr<Pending> pending);

// GTK's chooser has no title of its own; without the caller's, the dialog takes the words a
// French desktop puts on its save and open dialogs, like the rest of the program's text.
std::string shown_title(const FileDialogSpec& spec) {
  if (spec.title) return *spec.title;
  return spec.kind == FileDialogSpec::Kind::Save ? "Enregistrer sous" : "Ouvrir";
}

// The name GTK returned gets the default extension; when that names an existing file which GTK
// did not see, the same replacement question GTK asks for a typed full name is asked here
// (GTK's own words). Cancel goes back to the save dialog, as it does in GTK's.
void confirm_replacement(std::unique_ptr<Pending> pending, const std::string& typed, const std::string& completed) {
  // The question names the file and only the last part of its folder: for /home/u/doc.txt it shows
  // doc.txt and u.
  gchar* base = g_path_get_basename(completed.c_str());
  gchar* folder_path = g_path_get_dirname(completed.c_str());
  gchar* folder = g_path_get_basename(folder_path);
  GtkWidget* question = gtk_message_dialog_new(
      pending->parent, static_cast<GtkDialogFlags>(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT),
      GTK_MESSAGE_QUESTION, GTK_BUTTONS_NONE, g_dgettext(compat::kGtkTextDomain, "A file named “%s” already exists.  Do you want to replace it?"),
      base);
  gtk_message_dialog_format_secondary_text(
      GTK_MESSAGE_DIALOG(question), g_dgettext(compat::kGtkTextDomain, "The file already exists in “%s”.  Replacing it will overwrite its contents."),
      folder);
  g_free(base);
  g_free(folder);
  g_free(folder_path);
  gtk_dialog_add_button(GTK_DIALOG(question), g_dgettext(compat::kGtkTextDomain, "_Cancel"), GTK_RESPONSE_CANCEL);
  gtk_dialog_add_button(GTK_DIALOG(question), g_dgettext(compat::kGtkTextDomain, "_Replace"), GTK_RESPONSE_ACCEPT);
  // Cancel is the default response, so pressing Enter keeps the existing file.
  gtk_dialog_set_default_response(GTK_DIALOG(question), GTK_RESPONSE_CANCEL);
  gtk_window_set_title(GTK_WINDOW(question), shown_title(pending->spec).c_str());
  // Heap state for the question's response handler, which adopts and deletes it: the request, the
  // name as typed and the name with the extension added.
  struct Asked {
    std::unique_ptr<Pending> pending;
    std::string typed, completed;
  };
  auto* asked = new Asked{std::move(pending), typed, completed};
  g_signal_connect(question, "response", G_CALLBACK(+[](GtkDialog* dialog, gint response, gpointer data) {
                     // Adopting the pointer first frees Asked on both the Replace and the Cancel
                     // branch.
                     std::unique_ptr<Asked> asked(static_cast<Asked*>(data));
                     // The question is destroyed before anything else, so on Cancel it is gone
                     // before the chooser opens again.
                     gtk_widget_destroy(GTK_WIDGET(dialog));
                     platform::guarded([&] {
                       if (response == GTK_RESPONSE_ACCEPT) {
                         asked->pending->done(asked->completed);
                         return;
                       }
                       // Cancel reopens the save dialog on what the user typed, not on the
                       // completed name: a typed /tmp/report reopens in /tmp with report as its
                       // name.
                       gchar* dir = g_path_get_dirname(asked->typed.c_str());
                       gchar* name = g_path_get_basename(asked->typed.c_str());
                       asked->pending->spec.folder = dir;
                       asked->pending->spec.file_name = name;
                       g_free(dir);
                       g_free(name);
                       show(std::move(asked->pending));
                     });
                   }),
                   asked);
  gtk_widget_show_all(question);
}

// Owned by the chooser's response handler; `dialog` is the chooser's own reference, which that
// handler releases.
struct Showing {
  std::unique_ptr<Pending> pending;
  GtkFileChooserNative* dialog = nullptr;
};

void on_response(GtkNativeDialog* dialog, gint response, gpointer data) {
  // Adopted here, so the Showing is freed when the handler returns.
  std::unique_ptr<Showing> showing(static_cast<Showing*>(data));
  std::optional<std::string> chosen;
  // Any response other than Accept, or an Accept without a filename, leaves `chosen` empty, and
  // `done` then receives it as a cancel.
  if (response == GTK_RESPONSE_ACCEPT) {
    if (gchar* name = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog))) {
      chosen = name;
      g_free(name);
    }
  }
  // The chooser is released before the next step, because `show` may build a new one for the same
  // Pending.
  g_object_unref(showing->dialog);
  std::unique_ptr<Pending> pending = std::move(showing->pending);
  if (chosen && pending->spec.kind == FileDialogSpec::Kind::Save) {
    // GTK's own overwrite confirmation only saw the name as typed; when the default extension
    // changes it and the resulting path exists, this code asks instead. lstat also counts a
    // dangling symlink as existing.
    const std::string completed = platform::with_default_extension(*chosen, pending->spec.default_extension);
    struct stat st{};
    if (completed != *chosen && ::lstat(completed.c_str(), &st) == 0) {
      confirm_replacement(std::move(pending), *chosen, completed);
      return;
    }
  }
  pending->done(std::move(chosen));
}

// Main thread: build and show; the answer arrives through `on_response`.
void show(std::unique_ptr<Pending> pending) {
  const FileDialogSpec& spec = pending->spec;
  const bool save = spec.kind == FileDialogSpec::Kind::Save;
  GtkFileChooserNative* dialog = gtk_file_chooser_native_new(
      shown_title(spec).c_str(), pending->parent,
      save ? GTK_FILE_CHOOSER_ACTION_SAVE : GTK_FILE_CHOOSER_ACTION_OPEN, nullptr, nullptr);
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog), TRUE);
  // GTK confirms the overwrite itself for a name that already exists as typed.
  if (save) gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
  // Set only when the spec gives a value, so otherwise GTK's default stands.
  if (spec.can_create_directories) gtk_file_chooser_set_create_folders(chooser, *spec.can_create_directories);
  if (spec.folder) {
    gtk_file_chooser_set_current_folder(chooser, spec.folder->c_str());
  } else if (save) {
    // GTK would start a save dialog in the program's working folder; the user's own is theirs.
    gtk_file_chooser_set_current_folder(chooser, g_get_home_dir());
  }
  // A save dialog takes the name as the editable text; an open dialog preselects a file only when
  // a folder is also given, as folder/name.
  if (spec.file_name) {
    if (save) {
      gtk_file_chooser_set_current_name(chooser, spec.file_name->c_str());
    } else if (spec.folder) {
      const std::string full = *spec.folder + "/" + *spec.file_name;
      gtk_file_chooser_set_filename(chooser, full.c_str());
    }
  }
  add_filters(chooser, spec);
  // `spec` refers into *pending, so this move has to come after the last use of `spec` above.
  auto* showing = new Showing{std::move(pending), dialog};
  g_signal_connect(dialog, "response", G_CALLBACK(platform::Guarded<on_response>::call), showing);
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(dialog));  // the loop keeps running while it is open
}

// An outer nullopt means there is no script and the real dialog is shown; an inner empty optional
// means the script cancels. Whatever the dialog was asked to show is written as JSON next to the
// answer file, so /tmp/a gets /tmp/a.asked.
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
  asked["title"] = shown_title(spec);
  asked["folder"] = spec.folder ? nlohmann::json(*spec.folder) : nlohmann::json();
  asked["fileName"] = spec.file_name ? nlohmann::json(*spec.file_name) : nlohmann::json();
  for (const auto& f : spec.filters) asked["filters"].push_back({{"name", f.name}, {"pattern", f.pattern}});
  // Invalid UTF-8 in the spec's strings is replaced instead of throwing, so the file is still
  // written.
  std::ofstream(std::string(file) + ".asked") << asked.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (text.empty()) return std::optional<std::string>();
  return std::optional<std::string>(text);
}

class GtkFileDialogs final : public platform::NativeDialogs {
 public:
  explicit GtkFileDialogs(FileDialogHooks hooks) : hooks_(std::move(hooks)) {}

  // The scripted answer is given at once, on the calling thread, before anything is posted.
  void show(const FileDialogSpec& spec, Done done) override {
    if (hooks_.scripted_answers)
      if (auto scripted = scripted_answer(spec)) {
        done(*scripted);
        return;
      }
    // The task is a std::function, which must be copyable, so a shared_ptr is captured; on the
    // main thread its contents move into the unique_ptr that the rest of the chain owns.
    auto pending = std::make_shared<Pending>(Pending{spec, nullptr, std::move(done)});
    hooks_.post_to_main([this, pending] {
      auto mine = std::make_unique<Pending>(std::move(*pending));
      // The parent is looked up here because the hooks require the main thread for parent_of.
      mine->parent = hooks_.parent_of ? hooks_.parent_of(mine->spec.window_label) : nullptr;
      gtk::show(std::move(mine));
    });
  }

 private:
  FileDialogHooks hooks_;
};

}  // namespace

std::shared_ptr<platform::NativeDialogs> make_gtk_file_dialogs(FileDialogHooks hooks) {
  return std::make_shared<GtkFileDialogs>(std::move(hooks));
}

}  // namespace kadrelle::platform::gtk
