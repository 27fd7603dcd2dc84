#pragma once
// Content types of the page's files: recognition by signature, then by file extension.
#include <string_view>

namespace kadrelle::shell {

// The type that the bytes' opening signature announces (images, media, archives, documents,
// fonts, then HTML / XML / shell-script markup), or an empty view when none matches.
// A byte-order mark alone gives "text/plain".
std::string_view sniff_content_type(std::string_view bytes);

// The type named by the text after the path's last "." ("text/html" when it names none).
std::string_view content_type_from_extension(std::string_view path);

// The type a page request is answered with: ".svg" paths first, then the signature (unless
// it only says "text/plain"), then the extension.
std::string_view content_type_for(std::string_view path, std::string_view bytes);

}  // namespace kadrelle::shell
