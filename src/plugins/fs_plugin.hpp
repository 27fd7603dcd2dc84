#pragma once
// The file-system plugin "fs": write_file and read_file, limited to FileAccessScope.
#include <memory>
#include <string>

#include "src/plugins/file_access_scope.hpp"
#include "src/shell/call.hpp"

namespace kadrelle::plugins {

// plugin:fs|write_file: the body into the file named by the header "path".
shell::CommandResult write_file(const shell::CommandCall& call, const FileAccessScope& scope);
// plugin:fs|read_file: {path} -> the file's bytes.
shell::CommandResult read_file(const shell::CommandCall& call, const FileAccessScope& scope);

}  // namespace kadrelle::plugins
