#pragma once
// The bridge's scheme on the web context: each request becomes a bridge call, answered later
// from the main loop (or never, when it is dropped).
#include <functional>
#include <memory>
#include <string>

#include "src/platform/gtk/compat.hpp"
#include "src/platform/scheme_handlers.hpp"

namespace kadrelle::platform::gtk {

// The label of the window that shows a view ("main"), or "" for a view that is not ours.
using WindowLabelOf = std::function<std::string(WebKitWebView*)>;

// `bodies_staged`: the context's page processes run the extension that stages every body, so no
// request's own body is ever opened.
void install_bridge_scheme(WebKitWebContext* context, BridgeRequestHandler handler, WindowLabelOf label_of,
                           bool bodies_staged);

}  // namespace kadrelle::platform::gtk
