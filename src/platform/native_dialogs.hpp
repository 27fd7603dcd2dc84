#pragma once
// The system's file dialogs as the dialog plugin asks for them; the platform shows them.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kadrelle::platform {

struct DialogFilter {
  std::string name;
  std::string pattern;  // "*.png" or "*.jpg;*.jpeg"
};

struct FileDialogSpec {
  enum class Kind { Save, Open };
  Kind kind = Kind::Save;
  std::string window_label;                // the calling window: the dialog is modal to it
  std::optional<std::string> title;        // the system's own title when absent
  std::optional<std::string> folder;       // an existing folder to start in
  std::optional<std::string> file_name;    // fills the name field (save) / the file to select (open)
  std::vector<DialogFilter> filters;       // in order; never empty
  std::string default_extension;           // added to a typed name without one; "" for none
  std::optional<bool> can_create_directories;
};

class NativeDialogs {
 public:
  using Done = std::function<void(std::optional<std::string>)>;
  virtual ~NativeDialogs() = default;
  // Shows the dialog and returns without waiting for it; `done` runs once, on any thread, with
  // the chosen path (for a save, with the default extension added and an existing file's
  // replacement confirmed), or nothing when the user cancelled.
  virtual void show(const FileDialogSpec& spec, Done done) = 0;
};

// An extension the dialog may add to a typed name: letters, digits, "-", "_" and "+" only.
bool is_plain_extension(std::string_view extension);

// A typed name without an extension gets the default one (a plain extension only).
std::string with_default_extension(const std::string& path, const std::string& extension);

}  // namespace kadrelle::platform
