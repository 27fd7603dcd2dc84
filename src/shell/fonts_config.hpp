#pragma once
// The font configuration shipped with the program: it names free stand-ins for the Windows fonts
// the page asks for. The web view's processes read it through FONTCONFIG_FILE, so it must be
// set before GTK starts.
#include <optional>
#include <string>

namespace kadrelle::shell {

/** The shipped fonts.conf for a program in `program_dir`: beside it in the build tree, or
 *  under share/kadrelle once installed; nothing when neither exists. */
std::optional<std::string> shipped_fonts_config(const std::string& program_dir);

/** Points FONTCONFIG_FILE at the shipped configuration, unless the environment already names one. */
void use_shipped_fonts_config();

}  // namespace kadrelle::shell
