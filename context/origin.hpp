#pragma once
// The app origin and the bridge's origin, and the one rule for "is this address of the app?".
#include <optional>
#include <string>
#include <string_view>

namespace kadrelle::context {

inline constexpr std::string_view kAppScheme = "kadrelle";
inline constexpr std::string_view kAppOrigin = "kadrelle://localhost";
// The app's pages, as a pattern of the web view's allow-lists.
inline constexpr std::string_view kAppPagesPattern = "kadrelle://localhost/*";
inline constexpr std::string_view kIpcScheme = "kadrelle-ipc";
inline constexpr std::string_view kIpcOrigin = "kadrelle-ipc://localhost";

// The content policy every file of the app origin is served with: whatever a page does, nothing
// is loaded from anywhere but the app, the bridge and what the page holds (data:, blob:). It
// limits where requests go, not what runs, so inline styles, eval and WebAssembly stay allowed.
inline constexpr std::string_view kAppContentPolicy =
    "default-src 'self' kadrelle://localhost kadrelle-ipc://localhost data: blob: 'unsafe-inline' 'unsafe-eval' "
    "'wasm-unsafe-eval'; form-action 'self' kadrelle://localhost";

// Whether `url` is of `origin`: the origin's exact bytes, then the end, "/", "?" or "#". Anything
// else after them (".evil", "@evil", ":81", "%2F") makes another origin, and so does a copy in
// other letter case or with escapes: the web view hands out its addresses in one form only.
bool is_of_origin(std::string_view url, std::string_view origin);
inline bool is_app_origin(std::string_view url) { return is_of_origin(url, kAppOrigin); }

// What the web view may show for `url`: itself when it is a page of the app origin (the origin
// followed by "/"), the origin's "/" with the same query or fragment when it is the bare origin,
// nothing for an address of any other origin.
std::optional<std::string> app_page_for(std::string_view url);

}  // namespace kadrelle::context
