#pragma once
// What the window does when its web process ends unasked (a crash of the engine, or the system
// ending it): the window stays, the user is told in one sentence, and the page is loaded again.
// Reloads are bounded so that a page that ends its process at every start cannot loop.
#include "src/platform/gtk/compat.hpp"

namespace kadrelle::platform::gtk {

inline constexpr const char* kPageReloadedText = "La page s’est arrêtée de façon inattendue ; elle a été rechargée.";
inline constexpr const char* kPageStoppedText =
    "La page s’est arrêtée plusieurs fois en peu de temps ; elle n’est plus rechargée d’elle-même.";
inline constexpr const char* kReloadButton = "Recharger";

/** Watches the view's web process for the life of the view; `window` parents the notice. */
void watch_web_process(WebKitWebView* view, GtkWindow* window);

}  // namespace kadrelle::platform::gtk
