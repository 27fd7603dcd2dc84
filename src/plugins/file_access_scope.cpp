#include "src/plugins/file_access_scope.hpp"

#include <filesystem>
#include <system_error>

namespace kadrelle::plugins {

std::string canonical_form(const std::string& path) {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::weakly_canonical(path, ec);
  if (ec || p.empty()) return path;
  return p.string();
}

void FileAccessScope::allow(const std::string& path) {
  const std::string canonical = canonical_form(path);  // outside the lock: it touches the disk
  std::lock_guard lock(mutex_);
  paths_.insert(path);
  paths_.insert(canonical);
}

bool FileAccessScope::allows(const std::string& path) const {
  if (path.empty()) return false;
  const std::string canonical = canonical_form(path);
  std::lock_guard lock(mutex_);
  return paths_.count(path) > 0 || paths_.count(canonical) > 0;
}

std::size_t FileAccessScope::size() const {
  std::lock_guard lock(mutex_);
  return paths_.size();
}

}  // namespace kadrelle::plugins
