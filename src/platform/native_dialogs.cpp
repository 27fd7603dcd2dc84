/*
 * Decides whether a typed save path gets the default extension, and adds it.
 */
#include "src/platform/native_dialogs.hpp"

namespace kadrelle::platform {

bool is_plain_extension(std::string_view extension) {
  // Plain means one to 32 characters, so an empty default extension never adds a dot.
  if (extension.empty() || extension.size() > 32) return false;
  for (char c : extension) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '_' || c == '+';
    if (!plain) return false;
  }
  return true;
}

std::string with_default_extension(const std::string& path, const std::string& extension) {
  if (!is_plain_extension(extension)) return path;
  const auto slash = path.rfind('/');
  // Without a slash the whole path is the name; a path ending in "/" leaves an empty name and
  // stays unchanged.
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  // ".profile" counts as a name without an extension, as it does for the system.
  if (name.empty() || name.find('.', 1) != std::string::npos) return path;
  // For example "/tmp/notes" with "txt" gives "/tmp/notes.txt".
  return path + "." + extension;
}

}  // namespace kadrelle::platform
