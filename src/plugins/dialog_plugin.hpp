#pragma once
// The native-dialog plugin "dialog": save and open, each adding the chosen file to
// FileAccessScope before answering with its path.
#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "context/outcome.hpp"
#include "src/plugins/file_access_scope.hpp"
#include "src/shell/builder.hpp"
#include "src/shell/call.hpp"
#include "src/platform/native_dialogs.hpp"
#include "src/shell/plugin.hpp"

namespace kadrelle::plugins {

// The dialog asked for by {options: ...}, or the argument error.
context::Outcome<platform::FileDialogSpec> read_dialog_options(const shell::CommandCall& call,
                                                               platform::FileDialogSpec::Kind kind);

// One file dialog at a time: a call while one is open is refused with this text.
inline constexpr const char* kDialogAlreadyOpen = "a file dialog is already open";
class DialogGate {
 public:
  bool enter();  // false while a dialog is open
  void leave();

 private:
  std::atomic<bool> open_{false};
};

// Shows the dialog and answers through the call's answer_later when the user is done; the
// chosen file (its default extension added) is allowed before the answer.
shell::CommandResult run_file_dialog(const shell::CommandCall& call, platform::FileDialogSpec::Kind kind,
                                     platform::NativeDialogs* dialogs, FileAccessScope& scope, DialogGate& gate);

// The plugin "dialog" (open, save); each chosen file is added to `scope`.
std::unique_ptr<shell::Plugin> make_dialog_plugin(std::shared_ptr<FileAccessScope> scope);
// Adds it to the builder: the first plugin of the program.
void register_dialog_plugin(shell::Builder& builder, std::shared_ptr<FileAccessScope> scope);

}  // namespace kadrelle::plugins
