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
  // True when a file's real place (a resolved folder and the file's own name) is one that was
  // allowed: checked once the folder is open, so a folder swapped for a link is caught.
  bool holds(const std::string& real_path) const;
  std::size_t size() const;

 private:
  mutable std::mutex mutex_;
  std::set<std::string, std::less<>> paths_;
  std::set<std::string, std::less<>> real_;
};

// The canonical form of a file's path: its folder with symbolic links, "." and ".." resolved,
// and its own name as it is, never followed, so that the form names that file and no other.
// The path itself when it names no file (an empty name, "." or "..").
std::string canonical_form(const std::string& path);

}  // namespace kadrelle::plugins
