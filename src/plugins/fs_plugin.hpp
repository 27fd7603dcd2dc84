#pragma once
// The file-system plugin "fs": write_file and read_file, limited to FileAccessScope.
#include <memory>
#include <string>

#include "src/plugins/file_access_scope.hpp"
#include "src/shell/builder.hpp"
#include "src/shell/call.hpp"
#include "src/shell/plugin.hpp"

namespace kadrelle::plugins {

// plugin:fs|write_file: the body into the file named by the header "path".
shell::CommandResult write_file(const shell::CommandCall& call, const FileAccessScope& scope);
// plugin:fs|read_file: {path} -> the file's bytes.
shell::CommandResult read_file(const shell::CommandCall& call, const FileAccessScope& scope);

// The plugin "fs" (read_file, write_file), limited to `scope`; at the end it lets a running write finish.
std::unique_ptr<shell::Plugin> make_fs_plugin(std::shared_ptr<FileAccessScope> scope);
// Adds it to the builder: the second plugin of the program.
void register_fs_plugin(shell::Builder& builder, std::shared_ptr<FileAccessScope> scope);

}  // namespace kadrelle::plugins
