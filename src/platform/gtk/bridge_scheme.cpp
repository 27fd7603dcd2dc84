#include "src/platform/gtk/bridge_scheme.hpp"

#include <libsoup/soup.h>

#include <deque>
#include <optional>

#include "src/plugins/paths.hpp"
#include "src/shell/asset_table.hpp"

namespace kadrelle::platform::gtk {
namespace {

struct SchemeState {
  std::shared_ptr<shell::Bridge> bridge;
  WindowLabelOf label_of;
  // Calls dropped for a wrong key: held unfinished, so the page's call stays pending, but only
  // so many; the oldest beyond that is ended, which lets the web view free it.
  std::deque<WebKitURISchemeRequest*> dropped;
};

constexpr std::size_t kDroppedHeld = 64;

void end_dropped(WebKitURISchemeRequest* request) {
  GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_CANCELLED, "dropped");
  webkit_uri_scheme_request_finish_error(request, error);
  g_error_free(error);
  g_object_unref(request);
}

void finish(WebKitURISchemeRequest* request, const shell::CommandResult& result) {
  auto* body = new std::string;
  std::string content_type;
  guint status = 200;
  if (!result.ok) {
    status = 400;
    *body = result.error;
    content_type = "text/plain; charset=utf-8";
  } else if (result.bytes) {
    body->assign(result.bytes->begin(), result.bytes->end());
    content_type = "application/octet-stream";
  } else {
    *body = result.value.dump(-1, ' ', false, shell::Json::error_handler_t::replace);
    content_type = "application/json";
  }
  GBytes* bytes = g_bytes_new_with_free_func(body->data(), body->size(),
                                             +[](gpointer text) { delete static_cast<std::string*>(text); }, body);
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, static_cast<gint64>(g_bytes_get_size(bytes)));
  webkit_uri_scheme_response_set_status(response, status, status == 200 ? "OK" : "Bad Request");
  webkit_uri_scheme_response_set_content_type(response, content_type.c_str());
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_replace(headers, "Content-Type", content_type.c_str());
  soup_message_headers_replace(headers, "Access-Control-Allow-Origin", std::string(shell::kAppOrigin).c_str());
  webkit_uri_scheme_response_set_http_headers(response, headers);  // takes ownership
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
  g_object_unref(stream);
  g_bytes_unref(bytes);
}

// Reads the body on a worker: exactly the announced length into memory left uninitialised, or
// nothing when the stream ends sooner or holds more (the page's call then fails as malformed).
std::optional<shell::Bytes> read_announced(GInputStream* stream, std::size_t announced) {
  shell::Bytes out;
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

std::string command_of(const char* uri) {
  std::string_view rest = uri ? uri : "";
  const std::string prefix = std::string(shell::kIpcOrigin) + "/";
  if (rest.substr(0, prefix.size()) == prefix) rest.remove_prefix(prefix.size());
  const auto end = rest.find_first_of("?#");
  if (end != std::string_view::npos) rest = rest.substr(0, end);
  return plugins::percent_decode(rest);
}

void on_request(WebKitURISchemeRequest* request, gpointer data) {
  auto* state = static_cast<SchemeState*>(data);
  shell::IncomingCall call;
  call.command = command_of(webkit_uri_scheme_request_get_uri(request));
  if (SoupMessageHeaders* headers = webkit_uri_scheme_request_get_http_headers(request)) {
    soup_message_headers_foreach(
        headers, +[](const char* name, const char* value, gpointer out) {
          static_cast<shell::Headers*>(out)->add(name, value ? value : "");
        },
        &call.headers);
  }
  WebKitWebView* view = webkit_uri_scheme_request_get_web_view(request);
  const char* view_uri = view ? webkit_web_view_get_uri(view) : nullptr;
  call.view_uri = view_uri ? view_uri : "";
  call.window_label = view ? state->label_of(view) : "";
  call.webview_label = call.window_label;
  const std::string* type = call.headers.find("Content-Type");
  const std::string content_type = type ? *type : "";

  g_object_ref(request);
  // The body is opened only for a call the bridge admitted, on the main thread, and read on a
  // worker; a dropped or refused call never has it opened.
  auto open_body = [request, content_type](std::size_t announced) -> shell::Bridge::BodySource {
    std::shared_ptr<GInputStream> stream(webkit_uri_scheme_request_get_http_body(request), [](GInputStream* s) {
      if (s) g_object_unref(s);
    });
    return [stream, content_type, announced]() {
      auto bytes = read_announced(stream.get(), announced);
      if (!bytes) return shell::InvokeBody::malformed();
      return shell::decode_body(&content_type, std::move(*bytes));
    };
  };
  auto answer = [request](const shell::CommandResult& result) {
    finish(request, result);
    g_object_unref(request);
  };
  const auto fate = state->bridge->receive_request(std::move(call), std::move(open_body), answer);
  if (fate == shell::Bridge::Fate::Dropped) {
    state->dropped.push_back(request);
    if (state->dropped.size() > kDroppedHeld) {
      end_dropped(state->dropped.front());
      state->dropped.pop_front();
    }
  }
}

}  // namespace

void install_bridge_scheme(WebKitWebContext* context, std::shared_ptr<shell::Bridge> bridge, WindowLabelOf label_of) {
  auto* state = new SchemeState{std::move(bridge), std::move(label_of), {}};
  webkit_web_context_register_uri_scheme(context, std::string(shell::kIpcScheme).c_str(), on_request, state,
                                         +[](gpointer s) {
                                           auto* st = static_cast<SchemeState*>(s);
                                           for (auto* r : st->dropped) g_object_unref(r);
                                           delete st;
                                         });
}

}  // namespace kadrelle::platform::gtk
