#pragma once
// What the web view's two schemes are answered with: the app's files, and the bridge's page
// calls. The backend only carries requests and answers; what they mean is the caller's.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "src/platform/bytes.hpp"
#include "src/platform/scheme_response.hpp"

namespace kadrelle::platform {

// Main thread: the answer to one request of the app origin's scheme.
using AppRequestHandler = std::function<SchemeResponse(std::string_view uri)>;

// One request of the bridge's scheme as the web view delivers it.
struct BridgeRequest {
  std::string uri;
  std::vector<std::pair<std::string, std::string>> headers;  // in arrival order
  std::string view_uri;      // the page of the calling view
  std::string window_label;  // the window that shows the view ("main"), "" for a view that is not ours
  std::uint64_t view_id = 0; // the calling view, unique in this process
  // The view's page process hands every body over itself (staged): the request's own body must
  // never be opened.
  bool bodies_staged = false;
};

// Runs on a worker: exactly the announced bytes of the body, or nothing when the body ends
// sooner or holds more.
using BodyReader = std::function<std::optional<Bytes>()>;
// Main thread: opens the body for reading, only for a call that is to run.
using BodyOpener = std::function<BodyReader(std::size_t announced)>;
// Main thread, at most once: the call's answer.
using Respond = std::function<void(SchemeResponse)>;

enum class BridgeFate {
  Taken,    // answered now or later through Respond
  Dropped,  // never answered: the page's call stays pending
};
struct BridgeVerdict {
  BridgeFate fate = BridgeFate::Taken;
  // For a dropped call: the body length it announced, what holding it unanswered may cost.
  std::size_t held_bytes = 0;
};
using BridgeRequestHandler = std::function<BridgeVerdict(BridgeRequest, BodyOpener, Respond)>;

// Main thread: bytes a view hands over for one of its next bridge calls, as a memory file (the
// descriptor is the handler's to close). The answer is the token that call names them by, or
// the refusal's text.
struct StageAnswer {
  bool ok = false;
  std::string text;
};
using StageHandler = std::function<StageAnswer(std::uint64_t view_id, std::string_view view_uri, int fd)>;
// Main thread: a view is gone, with whatever it staged.
using ViewGone = std::function<void(std::uint64_t view_id)>;

}  // namespace kadrelle::platform
