/*
 * Keeps the files allowed for writing and reading under one mutex, and computes the canonical form
 * that those checks compare. allow records a path both as given and in canonical form; allows
 * accepts either form, while holds compares only with canonical forms, which is what a resolved
 * folder plus the file's name is checked against.
 */
#include "src/plugins/file_access_scope.hpp"

#include <filesystem>
#include <system_error>

namespace kadrelle::plugins {

// Only the folder is resolved; the name is appended unresolved, so a link it names is not
// followed. Example: "/home/u/docs/../a.txt" gives "/home/u/a.txt". A bare name resolves through
// "."; on a resolution error the path returns unchanged.
std::string canonical_form(const std::string& path) {
  const auto slash = path.rfind('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (name.empty() || name == "." || name == "..") return path;
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  std::error_code ec;
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(folder, ec);
  if (ec || resolved.empty()) return path;
  const std::string base = resolved.string();
  return base.back() == '/' ? base + name : base + "/" + name;
}

void FileAccessScope::allow(const std::string& path) {
  const std::string canonical = canonical_form(path);  // outside the lock: it touches the disk
  std::lock_guard lock(mutex_);
  paths_.insert(path);
  paths_.insert(canonical);
  real_.insert(canonical);
}

bool FileAccessScope::allows(const std::string& path) const {
  // An empty path is refused at once; otherwise it is resolved before the lock is taken, as in
  // allow.
  if (path.empty()) return false;
  const std::string canonical = canonical_form(path);
  std::lock_guard lock(mutex_);
  return paths_.count(path) > 0 || paths_.count(canonical) > 0;
}

bool FileAccessScope::holds(const std::string& real_path) const {
  std::lock_guard lock(mutex_);
  // No resolution here: the caller passes an already resolved place.
  return real_.count(real_path) > 0;
}

std::size_t FileAccessScope::size() const {
  std::lock_guard lock(mutex_);
  return paths_.size();
}

}  // namespace kadrelle::plugins
