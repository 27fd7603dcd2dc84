#include "src/platform/gtk/bridge_scheme.hpp"


#include <optional>

#include "context/origin.hpp"
#include "src/platform/held_calls.hpp"
#include "src/platform/gtk/scheme_response.hpp"
#include "src/platform/handler_guard.hpp"

namespace kadrelle::platform::gtk {
namespace {

struct SchemeState {
  BridgeRequestHandler handler;
  WindowLabelOf label_of;
  bool bodies_staged = false;
  // Calls dropped for a wrong key: held unfinished, so the page's call stays pending, but only
  // so many and so many bytes of bodies; the oldest beyond that are ended, which lets the web
  // view free them.
  HeldCalls<WebKitURISchemeRequest*> dropped;
};

void end_dropped(WebKitURISchemeRequest* request) {
  GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_CANCELLED, "dropped");
  webkit_uri_scheme_request_finish_error(request, error);
  g_error_free(error);
  g_object_unref(request);
}

// Reads the body on a worker: exactly the announced length into memory left uninitialised, or
// nothing when the stream ends sooner or holds more (the page's call then fails as malformed).
std::optional<Bytes> read_announced(GInputStream* stream, std::size_t announced) {
  Bytes out;
  if (!stream) {
    if (announced == 0) return out;
    return std::nullopt;
  }
  const auto read_into = [stream](std::uint8_t* at, std::size_t count) {
    gsize got = 0;
    GError* error = nullptr;
    const gboolean ok = g_input_stream_read_all(stream, at, count, &got, nullptr, &error);
    if (error) g_error_free(error);
    return ok ? static_cast<std::size_t>(got) : std::size_t(-1);
  };
  out.resize(announced);
  if (announced > 0 && read_into(out.data(), announced) != announced) return std::nullopt;
  std::uint8_t probe;
  if (read_into(&probe, 1) != 0) return std::nullopt;
  return out;
}

void on_request(WebKitURISchemeRequest* request, gpointer data) {
  auto* state = static_cast<SchemeState*>(data);
  BridgeRequest call;
  const char* uri = webkit_uri_scheme_request_get_uri(request);
  call.uri = uri ? uri : "";
  if (SoupMessageHeaders* headers = webkit_uri_scheme_request_get_http_headers(request)) {
    soup_message_headers_foreach(
        headers, +[](const char* name, const char* value, gpointer out) {
          static_cast<decltype(call.headers)*>(out)->emplace_back(name, value ? value : "");
        },
        &call.headers);
  }
  WebKitWebView* view = webkit_uri_scheme_request_get_web_view(request);
  const char* view_uri = view ? webkit_web_view_get_uri(view) : nullptr;
  call.view_uri = view_uri ? view_uri : "";
  call.window_label = view ? state->label_of(view) : "";
  call.view_id = view ? webkit_web_view_get_page_id(view) : 0;
  call.bodies_staged = state->bodies_staged;

  g_object_ref(request);
  // The body is opened only for a call the bridge admitted, on the main thread, and read on a
  // worker; a dropped or refused call never has it opened. Where the page process stages every
  // body, the request's own is never opened at all: an empty one is all there is.
  auto open_body = [request, staged = state->bodies_staged](std::size_t announced) -> BodyReader {
    if (staged) return [announced]() -> std::optional<Bytes> {
      if (announced == 0) return Bytes{};
      return std::nullopt;
    };
    std::shared_ptr<GInputStream> stream(webkit_uri_scheme_request_get_http_body(request), [](GInputStream* s) {
      if (s) g_object_unref(s);
    });
    return [stream, announced]() { return read_announced(stream.get(), announced); };
  };
  auto respond = [request](SchemeResponse response) {
    finish_request(request, std::move(response));
    g_object_unref(request);
  };
  const auto verdict = state->handler(std::move(call), std::move(open_body), respond);
  if (verdict.fate == BridgeFate::Dropped)
    for (auto* ended : state->dropped.hold(request, verdict.held_bytes)) end_dropped(ended);
}

}  // namespace

void install_bridge_scheme(WebKitWebContext* context, BridgeRequestHandler handler, WindowLabelOf label_of,
                           bool bodies_staged) {
  auto* state = new SchemeState{std::move(handler), std::move(label_of), bodies_staged, {}};
  webkit_web_context_register_uri_scheme(context, std::string(kadrelle::context::kIpcScheme).c_str(),
                                         platform::Guarded<on_request>::call, state,
                                         +[](gpointer s) {
                                           auto* st = static_cast<SchemeState*>(s);
                                           for (auto* r : st->dropped.release_all()) g_object_unref(r);
                                           delete st;
                                         });
}

}  // namespace kadrelle::platform::gtk
