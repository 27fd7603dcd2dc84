/*
 * Builds WebKit's response to one URI-scheme request from a SchemeResponse and finishes the
 * request with it. The body string is moved to the heap and wrapped in GBytes whose free function
 * deletes it, so the memory stream reads the bytes without copying them. The status gets a reason
 * phrase, and the content type is set on the response and also written into its HTTP headers,
 * followed by the extra headers.
 */
#include "src/platform/gtk/scheme_response.hpp"


namespace kadrelle::platform::gtk {
namespace {

// Any status other than 200 or 400 gets this phrase, so 500 and an unlisted 404 alike read
// "Internal Server Error".
const char* reason_of(int status) {
  switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    default: return "Internal Server Error";
  }
}

}  // namespace

void finish_request(WebKitURISchemeRequest* request, SchemeResponse response) {
  auto* body = new std::string(std::move(response.body));
  // The string stays alive until the last reference to the bytes is dropped, which can come after
  // this function returns.
  GBytes* bytes = g_bytes_new_with_free_func(body->data(), body->size(),
                                             +[](gpointer text) { delete static_cast<std::string*>(text); }, body);
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  WebKitURISchemeResponse* answer = webkit_uri_scheme_response_new(stream, static_cast<gint64>(g_bytes_get_size(bytes)));
  webkit_uri_scheme_response_set_status(answer, static_cast<guint>(response.status), reason_of(response.status));
  webkit_uri_scheme_response_set_content_type(answer, response.content_type.c_str());
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  // Replace rather than append, so the headers carry a single Content-Type value before the extras
  // are added.
  soup_message_headers_replace(headers, "Content-Type", response.content_type.c_str());
  for (const auto& [name, value] : response.headers) soup_message_headers_append(headers, name.c_str(), value.c_str());
  webkit_uri_scheme_response_set_http_headers(answer, headers);  // takes ownership
  webkit_uri_scheme_request_finish_with_response(request, answer);
  // Drops only the references this function holds.
  g_object_unref(answer);
  g_object_unref(stream);
  g_bytes_unref(bytes);
}

}  // namespace kadrelle::platform::gtk
