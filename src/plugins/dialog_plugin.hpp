#pragma once
// The native-dialog plugin "dialog": save and open, each adding the chosen file to
// FileAccessScope before answering with its path.
#include <string>
#include <variant>

#include "src/plugins/file_access_scope.hpp"
#include "src/shell/call.hpp"
#include "src/shell/native_dialogs.hpp"

namespace kadrelle::plugins {

// The dialog asked for by {options: ...}, or the argument error's text.
std::variant<shell::FileDialogSpec, std::string> read_dialog_options(const shell::CommandCall& call,
                                                                     shell::FileDialogSpec::Kind kind);

// A typed name without an extension gets the default one.
std::string with_default_extension(const std::string& path, const std::string& extension);

shell::CommandResult run_file_dialog(const shell::CommandCall& call, shell::FileDialogSpec::Kind kind,
                                     shell::NativeDialogs* dialogs, FileAccessScope& scope);

}  // namespace kadrelle::plugins
