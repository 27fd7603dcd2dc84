#pragma once
// Writing and reading a file the user chose, only where it was chosen: the folder is opened
// once and must still be the folder that was chosen, the file itself is never followed through
// a symbolic link and must be a regular file. A write goes to a temporary file in the target's
// folder (unnamed where the file system allows it) and replaces it only when every byte is on
// disk, so a failed write leaves the previous file whole; a file that may be written but not
// replaced is written in place.
#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "context/outcome.hpp"
#include "src/plugins/file_access_scope.hpp"
#include "src/shell/call.hpp"

namespace kadrelle::plugins {

struct WriteSettings {
  bool append = false;
  bool create = true;
  bool create_new = false;
  mode_t mode = 0666;  // a new file's permission bits, before the umask
};

// Where a write or read failed, and the description that ends its answer.
struct FileFailure {
  enum class Stage { Open, Write, Read };
  Stage stage = Stage::Open;
  std::string description;
};

// The temporary files of a write start with this, in the target's folder.
inline constexpr std::string_view kTemporaryPrefix = ".kadrelle-";
// The largest file read_file answers with.
inline constexpr std::size_t kReadLimit = std::size_t(256) << 20;

context::Outcome<void, FileFailure> write_chosen_file(const std::string& path, const FileAccessScope& scope,
                                                      const std::uint8_t* data, std::size_t size,
                                                      const WriteSettings& settings);

context::Outcome<shell::Bytes, FileFailure> read_chosen_file(const std::string& path, const FileAccessScope& scope,
                                                             std::size_t limit = kReadLimit);

// Every byte written, retrying interrupted writes; 0, the errno of the failure, or -1 for a
// write that made no progress.
int write_all(int fd, const std::uint8_t* data, std::size_t size);

// Waits until no write is running, at most `limit`: a closing window lets them finish.
void wait_for_running_writes(std::chrono::milliseconds limit);

}  // namespace kadrelle::plugins
