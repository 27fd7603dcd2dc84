#pragma once
// What this backend needs of GTK 3 and WebKitGTK (API 4.1), and where their versions differ,
// in one place; the rest of gtk/ includes GTK and WebKit through this header.
#include <gtk/gtk.h>
#include <libsoup/soup.h>
#include <webkit2/webkit2.h>

// URI-scheme responses with a status and headers, and a request's method, headers and body.
#if !WEBKIT_CHECK_VERSION(2, 36, 0)
#error "WebKitGTK 2.36 or later is needed"
#endif
// GtkFileChooserNative and gtk_native_dialog_show.
#if !GTK_CHECK_VERSION(3, 20, 0)
#error "GTK 3.20 or later is needed"
#endif

namespace kadrelle::platform::gtk::compat {

// The helper programs' folder beside the library is named after the API version.
inline constexpr const char* kHelperFolder = "webkit2gtk-4.1";
// The same folder as pkg-config named it when the build was configured (KADRELLE_WEBKIT_HELPER_DIR
// overrides it), for when the linked library cannot be located at run time.
inline constexpr const char* kConfiguredHelperDir = KADRELLE_WEBKIT_HELPER_DIR;
// GTK's own translations, for the texts of its questions that the dialogs repeat.
inline constexpr const char* kGtkTextDomain = "gtk30";

}  // namespace kadrelle::platform::gtk::compat
