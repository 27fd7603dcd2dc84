/*
 * Adapts the platform's scheme requests to the bridge and its answers back to responses. The
 * request handler turns a request URI into a command, copies the headers and view details into an
 * IncomingCall, and wraps the platform's body opener so that the bytes read are decoded by content
 * type. Each CommandResult becomes a response, and a dropped call reports the weight of its
 * announced body. Two further handlers stage a view's sealed bytes for its next calls and forget a
 * view's staged bytes when it goes.
 */
#include "src/shell/bridge_request.hpp"

#include <unistd.h>

#include "context/origin.hpp"
#include "src/shell/bridge.hpp"
#include "src/shell/text_decode.hpp"

namespace kadrelle::shell {

std::string command_of(std::string_view uri) {
  std::string_view rest = uri;
  const std::string prefix = std::string(kIpcOrigin) + "/";
  // The origin and a slash are removed if present, and the rest up to '?' or '#' is
  // percent-decoded: "<origin>/fs%2Fread?x=1" gives "fs/read".
  if (rest.substr(0, prefix.size()) == prefix) rest.remove_prefix(prefix.size());
  const auto end = rest.find_first_of("?#");
  if (end != std::string_view::npos) rest = rest.substr(0, end);
  return percent_decode(rest);
}

std::optional<std::size_t> announced_length(const Headers& headers) {
  const std::string* text = headers.find(kBodyLengthHeader);
  // At most 15 digits with no sign or spaces; a missing or unreadable header means no announced
  // length.
  if (!text || text->empty() || text->size() > 15) return std::nullopt;
  std::size_t n = 0;
  for (char c : *text) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + static_cast<std::size_t>(c - '0');
  }
  return n;
}

platform::SchemeResponse bridge_response(const CommandResult& result) {
  platform::SchemeResponse response;
  // A failure is a 400 with its text as plain UTF-8.
  if (!result.ok) {
    response.status = 400;
    response.body = result.error;
    response.content_type = "text/plain; charset=utf-8";
  } else if (result.bytes) {
    response.body.assign(result.bytes->begin(), result.bytes->end());
    response.content_type = "application/octet-stream";
  } else {
    // Compact JSON, with non-ASCII kept as it is and invalid UTF-8 replaced instead of throwing.
    response.body = result.value.dump(-1, ' ', false, Json::error_handler_t::replace);
    response.content_type = "application/json";
  }
  // Every response, failures included, carries the app origin.
  response.headers.emplace_back("Access-Control-Allow-Origin", std::string(context::kAppOrigin));
  return response;
}

platform::BridgeRequestHandler bridge_request_handler(std::shared_ptr<Bridge> bridge) {
  return [bridge = std::move(bridge)](platform::BridgeRequest request, platform::BodyOpener open,
                                      platform::Respond respond) {
    IncomingCall call;
    call.command = command_of(request.uri);
    for (auto& [name, value] : request.headers) call.headers.add(std::move(name), std::move(value));
    call.view_uri = std::move(request.view_uri);
    call.window_label = request.window_label;
    call.webview_label = std::move(request.window_label);
    call.view_id = request.view_id;
    call.bodies_staged = request.bodies_staged;
    const std::string* type = call.headers.find("Content-Type");
    // The content type is copied because the call is moved into the bridge; open(announced) runs
    // when the bridge opens the body, and the reader it returns runs on the worker.
    auto open_body = [open = std::move(open), content_type = type ? *type : std::string()](std::size_t announced) {
      return Bridge::BodySource([read = open(announced), content_type]() {
        auto bytes = read();
        // A read that yields nothing becomes a malformed body.
        if (!bytes) return InvokeBody::malformed();
        return decode_body(&content_type, std::move(*bytes));
      });
    };
    auto answer = [respond = std::move(respond)](const CommandResult& result) { respond(bridge_response(result)); };
    // A dropped call is held unanswered with its body: it weighs the length it announces (the web
    // view tells nothing of a body's size but by reading it).
    const std::size_t weight = announced_length(call.headers).value_or(0);
    const auto fate = bridge->receive_request(std::move(call), std::move(open_body), std::move(answer));
    // Only a dropped call reports a weight; every other fate is Taken with 0.
    if (fate != Bridge::Fate::Dropped) return platform::BridgeVerdict{platform::BridgeFate::Taken, 0};
    return platform::BridgeVerdict{platform::BridgeFate::Dropped, weight};
  };
}

platform::StageHandler bridge_stage_handler(std::shared_ptr<Bridge> bridge) {
  return [bridge = std::move(bridge)](std::uint64_t view, std::string_view view_uri, int fd) {
    if (!context::is_app_origin(view_uri)) {
      // The descriptor is closed here because it is never mapped.
      if (fd >= 0) ::close(fd);
      return platform::StageAnswer{false, "not an app page"};
    }
    // The mapping is bounded by the bridge's largest body, and its error text is the answer.
    auto mapped = platform::SealedBytes::map(fd, kMaxBodyBytes);
    if (!mapped) return platform::StageAnswer{false, mapped.error()};
    auto token = bridge->stage_body(view, std::move(mapped).value());
    if (!token) return platform::StageAnswer{false, token.error()};
    return platform::StageAnswer{true, std::move(token).value()};
  };
}

platform::ViewGone bridge_view_gone(std::shared_ptr<Bridge> bridge) {
  return [bridge = std::move(bridge)](std::uint64_t view) { bridge->view_gone(view); };
}

}  // namespace kadrelle::shell
