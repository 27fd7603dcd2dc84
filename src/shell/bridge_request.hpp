#pragma once
// What the bridge reads from a page call's address and headers before anything else.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <memory>

#include "src/platform/scheme_handlers.hpp"
#include "src/platform/scheme_response.hpp"
#include "src/shell/call.hpp"

namespace kadrelle::shell {

// The command key of a bridge address ("kadrelle-ipc://localhost/<key, URI-encoded>"): the rest
// of the address without its query and fragment, percent-decoded. An address of another origin
// gives its whole text up to the query, decoded, which the authority then refuses.
std::string command_of(std::string_view uri);

// The body's byte length from the header the page script sends: 1 to 15 decimal digits and
// nothing else, or nothing.
std::optional<std::size_t> announced_length(const Headers& headers);

// A command's answer as the page receives it: 200 with JSON text or raw bytes, or 400 with the
// failure's text; readable by the app origin's pages.
platform::SchemeResponse bridge_response(const CommandResult& result);

class Bridge;
// The bridge as the handler of its scheme's requests: each request becomes a call, its body
// decoded by its content type once read, its answer built by bridge_response.
platform::BridgeRequestHandler bridge_request_handler(std::shared_ptr<Bridge> bridge);

// The bridge as the keeper of staged bytes: only a view showing an app page stages any.
platform::StageHandler bridge_stage_handler(std::shared_ptr<Bridge> bridge);
platform::ViewGone bridge_view_gone(std::shared_ptr<Bridge> bridge);

}  // namespace kadrelle::shell
