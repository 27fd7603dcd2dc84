#pragma once
// The system's file dialogs on GTK: GtkFileChooserNative, modal to the calling window, shown
// on the main thread; the answer comes back through a callback, so no worker waits for it.
#include <functional>
#include <memory>
#include <string>

#include "src/platform/gtk/compat.hpp"
#include "src/platform/native_dialogs.hpp"

namespace kadrelle::platform::gtk {

struct FileDialogHooks {
  std::function<void(std::function<void()>)> post_to_main;
  std::function<GtkWindow*(const std::string& window_label)> parent_of;  // main thread
  // Test build only: the file named by KADRELLE_TEST_DIALOG_ANSWER, when it exists, answers
  // the dialog instead of the user (its text is the chosen path; empty means cancel).
  bool scripted_answers = false;
};

std::shared_ptr<platform::NativeDialogs> make_gtk_file_dialogs(FileDialogHooks hooks);

}  // namespace kadrelle::platform::gtk
