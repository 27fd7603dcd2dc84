#pragma once
// Finishing a URI-scheme request with a response: the one place that builds it for WebKit.
#include "src/platform/gtk/compat.hpp"

#include "src/platform/scheme_response.hpp"

namespace kadrelle::platform::gtk {

// Main thread. The body is handed over without a copy; the content type goes into the headers
// as well, where the page reads it.
void finish_request(WebKitURISchemeRequest* request, SchemeResponse response);

}  // namespace kadrelle::platform::gtk
