#pragma once
// The files the page may write or read in this run: every path a file dialog returned, as
// returned and in canonical form. It only grows and is never stored.
#include <mutex>
#include <set>
#include <string>
#include <string_view>

namespace kadrelle::plugins {

class FileAccessScope {
 public:
  void allow(const std::string& path);
  // True when the path, as given or in canonical form, is one of the allowed files.
  bool allows(const std::string& path) const;
  std::size_t size() const;

 private:
  mutable std::mutex mutex_;
  std::set<std::string, std::less<>> paths_;
};

// The canonical form of a path whose last parts may not exist yet (symbolic links resolved,
// "." and ".." removed); the path itself when it cannot be resolved.
std::string canonical_form(const std::string& path);

}  // namespace kadrelle::plugins
